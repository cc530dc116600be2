#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The upload must hand parts of a download back byte for byte, which an XML parser doesn't keep.
// So a download is taken apart into views of its own bytes.

/// A start or end tag. Its views live as long as the text that was scanned.
struct XmlTag {
    struct Attribute {
        QByteArrayView name;
        QByteArrayView value;
    };

    QByteArrayView text; ///< From "<" to ">".
    QByteArrayView name; ///< That of an end tag begins with "/".
    std::vector<Attribute> attributes;

    /// The bytes between the quotes, entities and all.
    std::optional<QByteArrayView> find(QByteArrayView attribute) const;
    QByteArrayView value(QByteArrayView attribute) const { return find(attribute).value_or(""); }
};

/// The tags in their order, without comments and declarations; nothing when one of them is broken.
/// Nesting is not checked.
std::optional<std::vector<XmlTag>> xml_tags(QByteArrayView xml);

/// The UTF-8 text that a value stands for. Line breaks become blanks; an unknown entity stays.
QByteArray xml_decoded(QByteArrayView value);

/// At most `width` bytes, cut neither inside a character nor inside an entity.
QByteArray xml_cut(QByteArrayView value, qsizetype width);

/// Why the bytes are no well-formed XML in UTF-8, in German; nothing when they are.
std::optional<QString> xml_fehler(QByteArrayView xml);
