#pragma once
// A window's control arrays, gathered from its generated form struct once: element i, and one handler for
// a signal of every element, given the element's index.
#include <QObject>

#include <array>
#include <cstddef>
#include <vector>

// Ten elements of a control array as the form names them, the stem followed by 0 to 9:
// {QEL_TEN(ui.Data_), QEL_TEN(ui.Data_1)} lists Data_0 to Data_19.
#define QEL_TEN(stem) stem##0, stem##1, stem##2, stem##3, stem##4, stem##5, stem##6, stem##7, stem##8, stem##9

namespace qel {

// Element i; out_of_range outside the array. A hole in the array (an index the form lacks) is nullptr.
template <class T, std::size_t N> T *at(const std::array<T *, N> &controls, int i) {
    return controls.at(static_cast<std::size_t>(i));
}

template <class T> T *at(const std::vector<T *> &controls, int i) {
    return controls.at(static_cast<std::size_t>(i));
}

// Element i, or nullptr outside the array or in a hole.
template <class T, std::size_t N> T *atOrNull(const std::array<T *, N> &controls, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? controls[static_cast<std::size_t>(i)] : nullptr;
}

// handler(i) runs on signal of element i; holes are passed over.
template <class T, std::size_t N, class Signal, class Handler>
void onEach(QObject *context, const std::array<T *, N> &controls, Signal signal, Handler handler) {
    for (std::size_t i = 0; i < N; ++i)
        if (controls[i])
            QObject::connect(controls[i], signal, context, [handler, i] { handler(static_cast<int>(i)); });
}

} // namespace qel
