#pragma once

#include <QMetaProperty>
#include <QSignalSpy>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Listens to the change signal of every property of an object.
class PropertySignals {
public:
    explicit PropertySignals(const QObject& object) {
        const auto* meta = object.metaObject();
        for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
            const auto property = meta->property(index);
            if (property.hasNotifySignal())
                spies_.push_back(
                    {property.name(), std::make_unique<QSignalSpy>(&object, property.notifySignal())});
        }
    }

    // How often each property signalled, for those that did.
    std::map<std::string, int> Fired() const {
        std::map<std::string, int> fired;
        for (const auto& [name, spy] : spies_)
            if (spy->count() > 0)
                fired[name] = static_cast<int>(spy->count());
        return fired;
    }

private:
    std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> spies_;
};
