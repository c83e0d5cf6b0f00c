#pragma once

#include "corvane/types.h"

#include <QString>

/// What the user is told about a failed action; empty for a failure that is not worth telling.
QString actionErrorText(const corvane::ActionData& action);
