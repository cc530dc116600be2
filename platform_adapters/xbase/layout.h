#pragma once

#include <QString>

#include <optional>
#include <vector>

/// Table files: fixed-width records behind a header that names their fields.
namespace xbase {

/// The types that we write. A table from outside may have others.
enum class Type : char { text = 'C', number = 'N', flag = 'L', date = 'D', memo = 'W' };

struct Field {
    QString name;
    Type type = Type::text;
    int width = 0;
    int decimals = 0;

    /// The record only refers to the content, which lies in the memo file.
    bool is_memo() const;

    bool operator==(const Field&) const = default;
};

/// The fields of a table, in the order in which they follow the deletion mark of a record.
class Layout {
public:
    Layout() = default;
    explicit Layout(std::vector<Field> fields);

    const std::vector<Field>& fields() const { return fields_; }
    int size() const { return static_cast<int>(fields_.size()); }
    const Field& operator[](int field) const { return fields_[field]; }

    /// Letter case plays no part in a field's name.
    std::optional<int> find(QStringView name) const;

    int offset(int field) const { return offsets_[field]; }
    int record_length() const { return offsets_.back(); }
    bool has_memo() const;

private:
    std::vector<Field> fields_;
    std::vector<int> offsets_{1};
};

} // namespace xbase
