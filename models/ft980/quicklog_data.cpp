// The FT-980 program's QuickLog start texts and session log record layout.
#include "quicklog/quicklog_model.h"

const QuickLogTexts quicklog_texts = {
    .frequency = "14.310.00",
    .qsl_text = "QSL to: Torva Radio Software, QSL Desk, P.O. Box 980, Harbour Town",
    .remark = "        Logged with TORVA980 Version 0.95 from Torva Radio Software",
};

const char LOG_RECORD_FORMAT[] = "%s %s  %s  %s %s %s %s %s %s  %s\n%s\n%s\n\n";
