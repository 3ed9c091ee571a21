/*
 * Keeps effects in an intrusive doubly linked list and pushes each new one at the head. Add takes
 * ownership from a unique_ptr, Remove unlinks and deletes, and the update pass removes each effect
 * whose Update returns true.
 */
#include "effects/effect_list.h"

#include "effects/effect.h"

// Destroying the list deletes every effect still linked in it.
EffectList::~EffectList() { removeAll(); }

void EffectList::DrawAll(Sprite* target)
{
    for (Effect* e = head_; e; e = e->next)
        e->Draw(target);
}

bool EffectList::UpdateAll(int ms) { return updateEffects(ms); }

bool EffectList::updateEffects(int ms)
{
    // The successor is taken first: the update may finish the effect.
    for (Effect *e = head_, *next = nullptr; e; e = next) {
        next = e->next;
        if (e->Update(ms))
            Remove(e);
    }
    return head_ != nullptr;
}

Effect* EffectList::Add(std::unique_ptr<Effect> effect)
{
    if (!effect)
        return nullptr;
    // Once released, the effect is deleted only by Remove. added_ counts every non-null add, and
    // removals never lower it.
    Effect* e = effect.release();
    e->list = this;
    e->prev = nullptr;
    e->next = head_;
    if (head_)
        head_->prev = e;
    head_ = e;
    ++added_;
    return e;
}

void EffectList::Remove(Effect* effect)
{
    // An effect of another list is not ours to unlink.
    if (!effect || effect->list != this)
        return;
    // The neighbours are relinked, or head_ moves on when the effect is the newest. Any pointer to
    // the effect held elsewhere dangles after the delete.
    if (effect->prev)
        effect->prev->next = effect->next;
    else
        head_ = effect->next;
    if (effect->next)
        effect->next->prev = effect->prev;
    delete effect;
}

void EffectList::Clear() { removeAll(); }

void EffectList::removeAll()
{
    // Each pass removes the current head, so the loop ends when the list is empty.
    while (head_)
        Remove(head_);
}

int EffectList::size() const
{
    int n = 0;
    for (const Effect* e = head_; e; e = e->next)
        ++n;
    return n;
}
