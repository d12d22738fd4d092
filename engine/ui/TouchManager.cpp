/*
 * Follows one pointer through down, move and up, and tells touch items and then gestures about it.
 * Each pick becomes a list of items, which is compared with the remembered hovered and pressed
 * ones to decide who hears what. Handlers run in the middle of this and may change anything, so
 * loops that call them run over copies and check each reference and IsReceiving again at its turn.
 */
#include "engine/ui/TouchManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Gestures.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/TouchPicker.h"

namespace lw {
namespace {
using Items = std::vector<Ref<TouchItem>>;

struct State {
    Vec2 pointer;
    bool held = false;
    Vec2 pressStart;
    float farthest = 0;  // greatest distance from pressStart during this press
    Items pressed;
    Items hovered;
};

State& state() {
    static State s;
    return s;
}

// The picked object's own item, then the items above it that hear their children.
Items itemsAt(const PickResult& pick) {
    Items out;
    GameObject* obj = pick.object();
    if (!obj) return out;
    if (auto* own = obj->GetComponent<TouchItem>(); own && own->IsReceiving()) out.emplace_back(own);
    // The climb does not need the picked object to have an item: a plain collider inside a list
    // still reaches the list's window.
    for (GameObject* p = obj->parent(); p; p = p->parent()) {
        auto* item = p->GetComponent<TouchItem>();
        if (item && item->receivePressFromChildren && item->IsReceiving()) out.emplace_back(item);
    }
    return out;
}

bool contains(const Items& items, const TouchItem* item) {
    return std::any_of(items.begin(), items.end(), [&](const Ref<TouchItem>& r) { return r.get() == item; });
}

// The root itself does not count: a list window cancels its buttons and keeps its own press.
bool isStrictlyBelow(const GameObject* obj, const GameObject& root) {
    for (const GameObject* p = obj ? obj->parent() : nullptr; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

void setHovered(Items now) {
    State& s = state();
    const Items before = std::exchange(s.hovered, now);
    for (const auto& ref : before) {
        TouchItem* item = ref.get();
        // An item in both lists neither left nor arrived, so it hears nothing.
        if (!item || contains(now, item)) continue;
        if (item->IsReceiving()) {
            item->HoverOut();
        } else {
            item->Forget();
        }
    }
    for (const auto& ref : now) {
        TouchItem* item = ref.get();
        if (item && item->IsReceiving() && !contains(before, item)) item->HoverOver();
    }
}

void down(const PointerEvent& e) {
    State& s = state();
    const PickResult pick = TouchPicker::Pick(e.screen);
    const Items items = itemsAt(pick);
    s.pointer = s.pressStart = e.screen;
    s.held = true;
    s.farthest = 0;
    s.pressed = items;
    // Hover comes before press: a finger landing on an item not yet hovered raises OnHoverOver,
    // then OnPress.
    setHovered(items);
    for (const auto& ref : items)
        // An earlier handler may have disabled a later item or cancelled the press.
        if (TouchItem* item = ref.get(); item && item->IsReceiving() && contains(s.pressed, item)) item->Press();
    Gestures::Begin(pick, e.screen);
}

void move(const PointerEvent& e) {
    State& s = state();
    s.pointer = e.screen;
    const Items items = itemsAt(TouchPicker::Pick(e.screen));
    setHovered(items);
    if (!s.held) return;
    // The greatest distance counts, not the last: a finger that goes 20 px away and returns to 3
    // px stays at 20, above the threshold of 12, and does not click.
    s.farthest = std::max(s.farthest, (e.screen - s.pressStart).Length());
    for (const auto& ref : s.pressed)
        if (TouchItem* item = ref.get()) item->SetOver(contains(items, item));
    Gestures::Move(e.screen);
}

void up(const PointerEvent& e) {
    State& s = state();
    // Without a press nothing changes, not even the remembered pointer position.
    if (!s.held) return;
    // A release away from the last position moves the finger there first.
    if (e.screen != s.pointer) move({PointerEvent::Phase::Move, e.screen, true});
    // Picked again, because handlers of the move above may have changed what lies under the
    // pointer.
    const Items over = itemsAt(TouchPicker::Pick(e.screen));
    s.held = false;
    const bool mayClick = s.farthest <= TouchManager::kDragThreshold;
    // Emptied first: a release handler that calls CancelPressesUnder finds nothing left, so no
    // item is released twice.
    const Items releasing = std::exchange(s.pressed, {});
    for (const auto& ref : releasing) {
        TouchItem* item = ref.get();
        if (!item) continue;
        if (item->IsReceiving()) {
            item->Release(false, mayClick && contains(over, item));
        } else {
            item->Forget();
        }
    }
    Gestures::End(e.screen);
    // A lifted finger is gone; a mouse stays where it is.
    setHovered(e.remains ? over : Items{});
}
}  // namespace

Vec2 TouchManager::PointerPosition() { return state().pointer; }
bool TouchManager::PointerHeld() { return state().held; }
Vec2 TouchManager::PressPosition() { return state().pressStart; }

void TouchManager::CancelPressesUnder(const GameObject& root) {
    State& s = state();
    Items cancelled;
    // Taken out of the list before any release is raised, so the later up does not release them
    // again. References to destroyed items stay and are skipped there.
    std::erase_if(s.pressed, [&](const Ref<TouchItem>& ref) {
        TouchItem* item = ref.get();
        if (!item || !isStrictlyBelow(item->gameObject(), root)) return false;
        cancelled.push_back(ref);
        return true;
    });
    for (const auto& ref : cancelled) {
        TouchItem* item = ref.get();
        if (!item) continue;
        if (item->IsReceiving()) {
            item->Release(true, false);
        } else {
            item->Forget();
        }
    }
}

void TouchManager::HandlePointer(const PointerEvent& event) {
    switch (event.phase) {
        case PointerEvent::Phase::Down: down(event); break;
        case PointerEvent::Phase::Move: move(event); break;
        case PointerEvent::Phase::Up: up(event); break;
    }
}

void TouchManager::Reset() {
    state() = State{};
    Gestures::Reset();
}

}  // namespace lw
