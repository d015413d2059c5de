#pragma once

#include <memory>
#include <type_traits>
#include <utility>

// A callback bound to one controller object and one of its member operations. Two handlers are the
// same when they are bound to the same object and the same operation, which is what lets an event find
// a registration again to remove it.
template <typename... Args> class EventHandler {
public:
    // The object's type is taken from the operation, so a controller may bind an operation it inherits.
    template <typename Target>
    EventHandler(std::type_identity_t<Target>* target, void (Target::*operation)(Args...))
        : binding_(std::make_shared<const MemberBinding<Target>>(target, operation)) {}

    void operator()(Args... args) const { binding_->Invoke(std::forward<Args>(args)...); }

    bool operator==(const EventHandler& other) const { return binding_->SameAs(*other.binding_); }

private:
    // Erases the controller's type, so that handlers of every controller fit into one list.
    class Binding {
    public:
        virtual ~Binding() = default;
        virtual void Invoke(Args... args) const = 0;
        virtual bool SameAs(const Binding& other) const = 0;
    };

    template <typename Target> class MemberBinding final : public Binding {
    public:
        MemberBinding(Target* target, void (Target::*operation)(Args...))
            : target_(target)
            , operation_(operation) {}

        void Invoke(Args... args) const override { (target_->*operation_)(std::forward<Args>(args)...); }

        // Member pointers of different classes cannot be compared, so a binding of another class is
        // never the same.
        bool SameAs(const Binding& other) const override {
            const auto* same = dynamic_cast<const MemberBinding*>(&other);
            return same != nullptr && same->target_ == target_ && same->operation_ == operation_;
        }

    private:
        Target* target_;
        void (Target::*operation_)(Args...);
    };

    // Shared between copies: a binding never changes once made.
    std::shared_ptr<const Binding> binding_;
};
