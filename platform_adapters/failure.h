#pragma once

#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

/// An action could not be carried out. The text is German and meant for the user; `guarded` shows it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString text() const { return QString::fromUtf8(what()); }
};

/// A failure that names its file. `problem` completes the sentence "Die Datei '…'".
class FileError : public Failure {
public:
    FileError(const QString& path, const QString& problem, const QString& detail = {});
};

/// Runs every step, also after one has failed, and gives back the failures.
std::vector<Failure> attempt_each(std::initializer_list<std::function<void()>> steps);
