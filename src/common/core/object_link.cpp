#include "common/core/object_link.h"

#include "common/core/object.h"

DorvLinkBase::DorvLinkBase(DorvLinkBase&& other) noexcept : holder_(other.holder_), observer_(other.observer_)
{
    TakePlaceOf(other);
}

DorvLinkBase& DorvLinkBase::operator=(DorvLinkBase&& other) noexcept
{
    if (this != &other) {
        Detach();
        holder_ = other.holder_;
        observer_ = other.observer_;
        TakePlaceOf(other);
    }
    return *this;
}

void DorvLinkBase::TakePlaceOf(DorvLinkBase& other) noexcept
{
    target_ = other.target_;
    if (!target_) {
        return;
    }
    if (other.next_ == &other) {
        prev_ = this;
        next_ = this;
    } else {
        prev_ = other.prev_;
        next_ = other.next_;
        prev_->next_ = this;
        next_->prev_ = this;
    }
    if (target_->referrers_ == &other) {
        target_->referrers_ = this;
    }
    other.target_ = nullptr;
    other.prev_ = nullptr;
    other.next_ = nullptr;
}

void DorvLinkBase::Attach(DorvObjectClass* target)
{
    if (target == target_) {
        return;
    }
    Detach();
    if (!target) {
        return;
    }
    target_ = target;
    DorvLinkBase*& head = target->referrers_;
    if (!head) {
        prev_ = this;
        next_ = this;
        head = this;
        return;
    }
    // Joins at the end, so the referring objects keep the order they came in.
    prev_ = head->prev_;
    next_ = head;
    head->prev_->next_ = this;
    head->prev_ = this;
}

void DorvLinkBase::Detach()
{
    if (!target_) {
        return;
    }
    DorvLinkBase*& head = target_->referrers_;
    if (next_ == this) {
        head = nullptr;
    } else {
        prev_->next_ = next_;
        next_->prev_ = prev_;
        if (head == this) {
            head = next_;
        }
    }
    target_ = nullptr;
    prev_ = nullptr;
    next_ = nullptr;
}

QString ListIndexErrorText()
{
    return QStringLiteral("List index out of range error");
}
