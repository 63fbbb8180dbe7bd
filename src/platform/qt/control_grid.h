#pragma once
// Control arrays whose elements stand in a grid at fixed steps: the window computes them when it is built,
// as the original did in its loops, instead of listing every cell in its Designer form.
#include "platform/qt/form.h"

#include <functional>
#include <vector>

namespace plat {

// rows × columns cells, in twips: cell (row, column) at (left + column * columnStep, top + row * rowStep),
// width × height.
struct GridLayout {
    int rows = 1;
    int columns = 1;
    double left = 0;
    double top = 0;
    double columnStep = 0;
    double rowStep = 0;
    double width = 0;
    double height = 0;
};

// Where the cells of a grid go and what else each carries.
template <class T> struct GridCells {
    // The form itself when null.
    QWidget *container = nullptr;
    // Cell (row, column) is element firstIndex + row * columns + column.
    int firstIndex = 0;
    // The cells go just before this control in the tab cycle and, when it is their sibling, in the
    // stacking order, as if the form had listed them there; after everything else when null. (Qt keeps
    // a window's first tab stop where it is: make cells that come before every other stop first.)
    QWidget *before = nullptr;
    // Sets what else a cell carries: caption, tag, ...
    std::function<void(T &, int row, int column)> setup = {};
};

namespace detail {
// The first control, w or one inside it, that takes focus, in the order the form lists them.
inline QWidget *firstTabStop(QWidget &w) {
    if (w.isWindow())
        return nullptr;
    if (w.focusPolicy() != Qt::NoFocus)
        return &w;
    for (QObject *child : w.children())
        if (child->isWidgetType())
            if (QWidget *stop = firstTabStop(*static_cast<QWidget *>(child)))
                return stop;
    return nullptr;
}
} // namespace detail

// Adds the cells of the grid as elements of the control array name, row by row, and returns them in that
// order.
template <class T>
std::vector<T *> addGrid(Form &form, const QString &name, const GridLayout &grid,
                         const GridCells<T> &cells = {}) {
    if (grid.rows < 0 || grid.columns < 0)
        throw std::logic_error("a grid of controls has no negative size");
    // In the tab order the cells come just before the first control at or after cells.before (in the order
    // the form lists its controls) that takes focus, behind the one before that in the window's tab cycle.
    const auto takesFocus = [&form](QWidget *w) { return w != &form && w->focusPolicy() != Qt::NoFocus; };
    QWidget *previous = nullptr;
    if (cells.before) {
        QWidget *next = detail::firstTabStop(*cells.before);
        for (QWidget *w = cells.before; !next && w != &form && w->parentWidget(); w = w->parentWidget()) {
            const QObjectList &siblings = w->parentWidget()->children();
            for (auto it = siblings.begin() + siblings.indexOf(w) + 1; it != siblings.end() && !next; ++it)
                if ((*it)->isWidgetType())
                    next = detail::firstTabStop(*static_cast<QWidget *>(*it));
        }
        QWidget *from = next ? next : &form;
        for (QWidget *w = from->previousInFocusChain(); w != from && !previous; w = w->previousInFocusChain())
            if (takesFocus(w))
                previous = w;
    }
    std::vector<T *> added;
    added.reserve(static_cast<size_t>(grid.rows) * static_cast<size_t>(grid.columns));
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            T *cell =
                form.template add<T>(name, cells.container, cells.firstIndex + row * grid.columns + column);
            cell->Move(grid.left + column * grid.columnStep, grid.top + row * grid.rowStep, grid.width,
                       grid.height);
            if (cells.setup)
                cells.setup(*cell, row, column);
            if (cells.before)
                cell->stackUnder(cells.before);
            if (cells.before && takesFocus(cell)) {
                if (previous)
                    QWidget::setTabOrder(previous, cell);
                previous = cell;
            }
            added.push_back(cell);
        }
    return added;
}

} // namespace plat
