#pragma once

// Readies the process for the commands before anything else runs: what a failed write does,
// and how the terminal shows the messages' accents.
void SetUpProcess();
