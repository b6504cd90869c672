#pragma once
// What each program readies before anything else runs, which differs from one system to the
// other.

#include <QStringList>

// A write past the file-size limit then fails and is reported, instead of ending the program
// and its unsaved edits; a console shows the messages' accents.
void SetUpProcess();
// The program's arguments as the user typed them, accents included, before any application
// object exists.
QStringList ProgramArguments(int argc, char *argv[]);
