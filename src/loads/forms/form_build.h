#pragma once
// Small helpers the schedule windows build their controls with.
#include "platform/qt/form.h"

#include <QString>

#include <string>

namespace qel::loadsforms {

// A control added to the form under its name (and index) and placed in twips.
template <class T>
T *make(plat::Form &form, const char *name, QWidget *parent, int index, double left, double top, double width,
        double height) {
    T *c = form.add<T>(QString::fromUtf8(name), parent, index);
    c->Move(left, top, width, height);
    return c;
}

} // namespace qel::loadsforms
