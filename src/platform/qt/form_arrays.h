#pragma once
// A control array gathered from a window's generated form struct: one handler for every element, given
// the element's index, as a control array's handler is.
#include <QObject>

#include <array>
#include <cstddef>
#include <map>

namespace plat {

template <class T, std::size_t N, class Signal, class Handler>
void onEach(const std::array<T *, N> &elements, Signal signal, QObject *context, Handler handler) {
    for (std::size_t k = 0; k < N; ++k)
        QObject::connect(elements[k], signal, context, [handler, k] { handler(static_cast<int>(k)); });
}

// The same for an array whose elements are not numbered from 0 without a gap.
template <class T, class Signal, class Handler>
void onEach(const std::map<int, T *> &elements, Signal signal, QObject *context, Handler handler) {
    for (const auto &[index, element] : elements)
        QObject::connect(element, signal, context, [handler, index = index] { handler(index); });
}

} // namespace plat
