#pragma once

#include <QByteArrayView>

// Each takes any bytes at all. A fault shows as a sanitizer report or a crash, never as a return value.
namespace fuzz {

/// A table file, and a memo file behind it when the first byte is odd.
void table_and_memo(QByteArrayView input);

/// A click-TT participant download.
void download(QByteArrayView input);

/// The text of a set entry, after two bytes that choose the set score shown and the way of counting.
void set_entry(QByteArrayView input);

/// What a scanner typed into the main window.
void slip_code(QByteArrayView input);

} // namespace fuzz
