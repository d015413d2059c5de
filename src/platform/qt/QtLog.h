#pragma once

#include "platform/Log.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(kavelinLog)

// Qt's logging under the category "kavelin", so the usual rules and handlers filter and route it.
class QtLog : public Log {
public:
    void Info(std::string_view text) override;
    void Error(std::string_view text) override;
};
