#pragma once

// Gives the running application the editor's name, icon, style and French platform texts.
void SetUpEditorApplication();
