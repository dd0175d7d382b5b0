#pragma once

class QTranslator;
class MessageBoxes;

namespace ApplicationSetup {

// Names the application and makes it Hungarian whatever the machine's language: the default
// locale, and Qt's own translation (loaded into translator, which must outlive the application)
// so that standard buttons and dialogs speak Hungarian too.
void apply(QTranslator &translator);

// Whether the program may start: without a working code page for its data files it says so in an
// error box and must end before touching any file.
bool codePageWorks(MessageBoxes &messages, bool available);

} // namespace ApplicationSetup
