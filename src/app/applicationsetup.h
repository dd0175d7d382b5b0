#pragma once

class QTranslator;

namespace ApplicationSetup {

// Names the application and makes it Hungarian whatever the machine's language: the default
// locale, and Qt's own translation (loaded into translator, which must outlive the application)
// so that standard buttons and dialogs speak Hungarian too.
void apply(QTranslator &translator);

} // namespace ApplicationSetup
