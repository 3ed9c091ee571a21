/*
 * Keeps every registered sprite in one function-local vector of owning slots, made on first use.
 * graphRegister fills the first empty slot before it grows the vector. graphDeleteSprite empties a
 * slot in place, so other sprites keep their positions. graphFindSprite scans the slots in order
 * with a case-blind name match, and registryDeleteAll frees everything and clears the flag that
 * firstMissingPicture reads.
 */
#include "graphics/sprite_registry.h"

#include "graphics/graph.h"
#include "platform/text_compare.h"

#include <utility>
#include <vector>

namespace {

constexpr std::size_t kInitialCapacity = 1000;

std::vector<std::unique_ptr<Sprite>>& slots()
{
    static std::vector<std::unique_ptr<Sprite>> registry;
    return registry;
}

bool missingPictureTold = false;

}  // namespace

// std::exchange sets the flag and returns its old value, so only the first call after start-up or
// after registryDeleteAll gives true.
bool firstMissingPicture() { return !std::exchange(missingPictureTold, true); }

void registryEnsure()
{
    if (slots().empty())
        slots().reserve(kInitialCapacity);
}

void registryDeleteAll()
{
    auto& registry = slots();
    // The loop counts down so that sprites are freed from the last slot to the first.
    for (std::size_t i = registry.size(); i-- > 0;)
        registry[i].reset();
    registry.clear();
    registry.shrink_to_fit();
    missingPictureTold = false;
}

Sprite* graphRegister(std::unique_ptr<Sprite> sprite)
{
    auto& registry = slots();
    Sprite* entered = sprite.get();
    for (auto& slot : registry)
        if (!slot) {
            slot = std::move(sprite);
            return entered;
        }
    if (registry.size() == registry.capacity())
        registry.reserve(registry.capacity() + registry.capacity() / 2 + 1);
    registry.push_back(std::move(sprite));
    return entered;
}

Sprite* graphFindSprite(const char* name)
{
    if (!name)
        return nullptr;
    for (auto& slot : slots())
        if (slot && sameTextIgnoringCase(slot->szName, name))
            return slot.get();
    return nullptr;
}

void graphDeleteSprite(Sprite* sprite)
{
    if (!sprite)
        return;
    for (auto& slot : slots())
        if (slot.get() == sprite) {
            if (sprite == BackBuffer)
                BackBuffer = nullptr;
            slot.reset();
            return;
        }
}
