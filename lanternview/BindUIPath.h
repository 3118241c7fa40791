// BindUIPath: the declaration on a module's field that the connector fills it from the view's
// widgets: the single form binds the object at Path below the view root (empty: the root itself);
// the list form binds the elements below that object, found by the ItemPath pattern ("{n}" is
// replaced by the element's number) or, with "*", every direct child in order.
//
//     v.Field("mMoneyText", &ViewBeginPanel::mMoneyText, BindUIPath("Money/Amount"));
//     v.Field("mItems", &ViewX::mItems, BindUIPath("Items", "Item{n}", 1));
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace LanternView {

class BindUIPath {
public:
    std::string Path;
    bool IsArray = false;

    explicit BindUIPath(std::string rPath) : Path(std::move(rPath)) {}
    // The list form; a null rItemPath means "*".
    BindUIPath(std::string rPath, const char* rItemPath, int32_t rStartIndex = 0)
        : Path(std::move(rPath)), IsArray(true), ItemPath(rItemPath ? rItemPath : "*"), StartIndex(rStartIndex) {}
    BindUIPath(std::string rPath, std::string rItemPath, int32_t rStartIndex = 0)
        : Path(std::move(rPath)), IsArray(true), ItemPath(std::move(rItemPath)), StartIndex(rStartIndex) {}

    // The element path for rIndex: ItemPath with every "{n}" made rIndex + StartIndex; none for the
    // single form.
    std::optional<std::string> GetElementPath(int32_t rIndex) const;

private:
    std::string ItemPath;
    int32_t StartIndex = 0;
};

}  // namespace LanternView
