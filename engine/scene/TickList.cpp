#include "engine/scene/TickList.hpp"

#include <algorithm>

namespace engine {

void TickList::CatchUp(const Objects& objects, std::size_t end) {
    if (stale_) {
        entries_.clear();
        listedObjects_ = 0;
        stale_ = false;
    }
    List(objects, end);
}

void TickList::List(const Objects& objects, std::size_t end) {
    for (; listedObjects_ < end; ++listedObjects_) {
        SceneObject& object = *objects[listedObjects_];
        lastListedId_ = object.id();
        if (object.activeInHierarchy()) ListComponents(object, 0, entries_);
    }
}

void TickList::ListComponents(SceneObject& object, std::size_t firstSlot,
                              std::vector<Entry>& into) const {
    const auto& components = object.components();
    for (std::size_t slot = firstSlot; slot < components.size(); ++slot) {
        if (components[slot]->QuietIn(tick_)) continue;
        into.push_back({&object, components[slot].get(), object.id(), slot});
    }
}

std::size_t TickList::Relist(const Objects& objects, std::size_t end, const Entry& current) {
    CatchUp(objects, end);
    auto next = std::upper_bound(entries_.begin(), entries_.end(), current,
                                 [](const Entry& a, const Entry& b) {
                                     return a.id != b.id ? a.id < b.id : a.slot < b.slot;
                                 });
    if (!current.object->activeInHierarchy()) {
        // Hidden by its own tick: its other components were reached with it, and tick.
        std::vector<Entry> rest;
        ListComponents(*current.object, current.slot + 1, rest);
        next = entries_.insert(next, rest.begin(), rest.end());
    }
    return static_cast<std::size_t>(next - entries_.begin());
}

}  // namespace engine
