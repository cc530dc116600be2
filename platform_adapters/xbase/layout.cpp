/*
 * Works out where the fields of a record lie and finds them by name.
 */
#include "platform_adapters/xbase/layout.h"

#include "platform_adapters/code_page.h"

#include <algorithm>

namespace xbase {

bool Field::is_memo() const
{
    // Another width can't hold exactly one 32-bit block number, so such a field counts as plain
    // bytes.
    return (type == Type::memo || type == Type{'M'} || type == Type{'G'}) && width == sizeof(quint32);
}

Layout::Layout(std::vector<Field> fields) : fields_(std::move(fields))
{
    for (Field& field : fields_) {
        field.name = cp1252::upper(field.name);
        // Starts from the 1 for the deletion mark: widths 10 and 5 give 1, 11, 16, the last being
        // the record length.
        offsets_.push_back(offsets_.back() + field.width);
    }
}

std::optional<int> Layout::find(QStringView name) const
{
    for (int field = 0; field < size(); ++field) {
        const QString& candidate = fields_[field].name;
        if (candidate.size() == name.size() && candidate.compare(name, Qt::CaseInsensitive) == 0)
            return field;
    }
    return std::nullopt;
}

bool Layout::has_memo() const
{
    return std::ranges::any_of(fields_, &Field::is_memo);
}

} // namespace xbase
