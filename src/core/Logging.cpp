/*
 * Defines three core logging categories, each enabled from warnings upward.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcDsc, "quillet.dsc", QtWarningMsg)
Q_LOGGING_CATEGORY(lcConfig, "quillet.config", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSea, "quillet.sea", QtWarningMsg)
