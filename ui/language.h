#pragma once

// Qt's own texts (the message boxes' buttons, the file dialogs) in Turkish,
// as the program's: Qt's Turkish translation, which Debian ships in
// qt6-translations-l10n. False, with Qt's English left, when it is missing.
bool useTurkishQtTexts();
