#pragma once
// The list of running effects, newest first. The list owns its effects:
// removing one destroys it.

#include <memory>

class Effect;
class Sprite;

class EffectList {
public:
    EffectList() = default;
    virtual ~EffectList();
    EffectList(const EffectList&) = delete;
    EffectList& operator=(const EffectList&) = delete;

    // Draws from the newest to the oldest, so older effects lie on top.
    virtual void DrawAll(Sprite* target);
    // Advances every effect and removes those that finished; true while
    // any effect remains.
    virtual bool UpdateAll(int ms);
    // Links the effect in as the newest and returns it; nothing for none.
    virtual Effect* Add(std::unique_ptr<Effect> effect);
    // Unlinks and destroys the effect; nothing for none.
    virtual void Remove(Effect* effect);
    virtual void Clear();

    Effect* head() const { return head_; }
    bool empty() const { return head_ == nullptr; }
    int size() const;
    // Effects added since the list was made.
    long long added() const { return added_; }

protected:
    // Update and removal of the effects alone, for systems that run more
    // before them.
    bool updateEffects(int ms);
    void removeAll();

private:
    Effect* head_ = nullptr;
    long long added_ = 0;
};
