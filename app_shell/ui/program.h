#pragma once

#include <QString>

/// One whole run: start-up, the start menu until it is closed, shutdown. Gives the exit code.
/// `drive` is the folder that stands for C:\ and receives the copies for the results display.
int run_program(const QString& working_folder, const QString& drive);
