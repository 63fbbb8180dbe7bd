#pragma once
// A list box as the place database fills and selects it. The window gives its list widgets behind this;
// selecting an entry from code runs the window's click handler, as a user's click does.
#include <string>
#include <vector>

namespace qel {

class PlaceList {
public:
    virtual ~PlaceList() = default;
    virtual void clear() = 0;
    virtual void addItem(const std::string &text) = 0;
    virtual int count() const = 0;
    virtual std::string item(int index) const = 0;
    virtual int selectedIndex() const = 0; // -1 for none
    virtual void setSelectedIndex(int index) = 0;
};

// A list in memory, for code that fills lists without a window.
class VectorPlaceList : public PlaceList {
public:
    std::vector<std::string> items;
    int selected = -1;
    void clear() override {
        items.clear();
        selected = -1;
    }
    void addItem(const std::string &text) override { items.push_back(text); }
    int count() const override { return static_cast<int>(items.size()); }
    std::string item(int index) const override { return items.at(static_cast<size_t>(index)); }
    int selectedIndex() const override { return selected; }
    void setSelectedIndex(int index) override { selected = index; }
};

} // namespace qel
