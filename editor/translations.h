#pragma once

// Makes the platform's own buttons and dialogs speak French, like the rest of the program.
void InstallFrenchTranslations();
