// The reminders' rule as the settings store keeps it, and back.
#pragma once

#include "reminders/reminders.h"

namespace shell {

// The rule kept, what cannot be read of it as its default.
reminders::Rule storedRule();
void storeRule(const reminders::Rule& rule);

}  // namespace shell
