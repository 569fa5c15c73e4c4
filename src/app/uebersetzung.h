// German texts for what the toolkit itself shows: file dialogs, the edit fields'
// context menu, standard buttons.
#pragma once

class QCoreApplication;

/// Installs Qt's German translations (qtbase_de from the system's Qt translations
/// folder) on the application, whatever language the environment asks for.
/// @return false when the translations are not installed; the texts stay English then.
bool DeutscheWerkzeugtexteLaden(QCoreApplication& anwendung);
