// findings/ keeps, for each reader, the inputs that scripts/fuzz found to reach code that no input before
// them reached, and every input that once made a fuzzer find a fault. Each of them must pass from then on.
#include "tests/fuzz/targets.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <map>

namespace {

using Target = void (*)(QByteArrayView);

const std::map<std::string, Target> targets{{"table_and_memo", fuzz::table_and_memo},
                                            {"download", fuzz::download},
                                            {"set_entry", fuzz::set_entry},
                                            {"slip_code", fuzz::slip_code}};

class FuzzFindings : public testing::TestWithParam<std::string> {};

TEST_P(FuzzFindings, PassWithoutAFault)
{
    const Target target = targets.at(GetParam());
    const QDir folder(TESTS_FOLDER "/fuzz/findings/" + QString::fromStdString(GetParam()));
    const QStringList names = folder.entryList(QDir::Files);
    // A folder that is missing or empty would let the test pass while it checks nothing.
    ASSERT_FALSE(names.isEmpty()) << "no inputs in " << folder.path().toStdString();
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        SCOPED_TRACE(name.toStdString());
        target(file.readAll());
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzFindings,
                         testing::Values("table_and_memo", "download", "set_entry", "slip_code"),
                         [](const auto& info) { return info.param; });

} // namespace
