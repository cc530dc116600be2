/*
 * GoogleTest finds these overloads by argument-dependent lookup and prints Qt strings and bytes in
 * quotes.
 */
#pragma once

#include <QString>

#include <ostream>

// Makes failed expectations readable.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}
