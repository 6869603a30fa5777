// The reset of all process-wide records, and the one every call begins with.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/records.h"
#include "run/start_call.h"
#include "support/records_at_load.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

namespace fs = std::filesystem;

const fs::path kModelDir = fs::path(TOVAK_SOURCE_DIR) / "engine" / "model";

// The process-wide instances a header declares: lines
// "inline constinit XxxRecord Name;".
std::vector<std::string> Record_Instances(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first, second, type, name, rest;
        if (words >> first >> second >> type >> name && !(words >> rest) && first == "inline" &&
            second == "constinit" && type.ends_with("Record") && name.size() > 1 && name.ends_with(";"))
            names.push_back(name.substr(0, name.size() - 1));
    }
    return names;
}

// A record in this directory that the reset does not name would carry one
// test's data into the next.
TEST(Records, EveryRecordOfTheModelIsReset) {
    const std::string list = test::Read_File(kModelDir / "records.h");
    ASSERT_FALSE(list.empty());
    int found = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(kModelDir)) {
        if (e.path().extension() != ".h" || e.path().filename() == "records.h") continue;
        for (const std::string& name : Record_Instances(test::Read_File(e.path()))) {
            ++found;
            EXPECT_NE(list.find("    visit(" + name + ");\n"), std::string::npos) << name << " is not reset";
            EXPECT_NE(list.find("#include \"engine/model/" + e.path().filename().string() + "\""), std::string::npos)
                << e.path().filename();
        }
    }
    EXPECT_EQ(found, 25);
}

// Every byte of every record, scribbled over, is back as it is at load: as a
// record of the same type in static storage has it (zero-filled, then built).
template <typename Record>
const Record& At_Load() {
    static const Record record{};
    return record;
}

TEST(Records, ResetRestoresTheStateAtLoad) {
    For_Each_Record([](auto& record) { std::memset(static_cast<void*>(&record), 0xA5, sizeof record); });
    Reset_All_Records();
    int records = 0;
    For_Each_Record([&records](auto& record) {
        using Record = std::remove_reference_t<decltype(record)>;
        ++records;
        EXPECT_EQ(std::memcmp(static_cast<const void*>(&record), static_cast<const void*>(&At_Load<Record>()),
                              sizeof record),
                  0)
            << "record " << records << " of the list";
    });
    EXPECT_EQ(records, 25);
    // The state at load is zero bytes only, so the loader's zero pages are it
    // and nothing has to write a record when the engine is loaded.
    For_Each_Record([](auto& record) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        EXPECT_EQ(std::count(bytes, bytes + sizeof record, 0), static_cast<std::ptrdiff_t>(sizeof record))
            << typeid(record).name();
    });
    // The load state in the records' own terms.
    EXPECT_TRUE(FileNames.InputFileName.is_blank());
    EXPECT_EQ(TitleLines.TitleLine(5).view(), std::string(kTitleLineLength, ' '));
    EXPECT_EQ(PyDepthValues.JDefault, 0.0);
    EXPECT_EQ(SoilLayerTable.XEquivDepthLayerTop(kMaxLayers), 0.0);
    EXPECT_EQ(MomentCurvatureTables.CurveEI(kMaxCurveSections, kMaxCurveThrusts, kMaxCurvePoints), 0.0);
    EXPECT_EQ(PileSectionTable.Section(kMaxSections).UserCurveEI(kMaxUserCurvePoints, kMaxUserCurveThrusts), 0.0);
    EXPECT_FALSE(PileSectionTable.Section(1).b_Core_Filled);
    EXPECT_EQ(SectionWorkRecord.SliceY(kSectionSlices), 0.0);
    EXPECT_EQ(SectionWorkRecord.RunMessageMarks(kMaxCurvePoints, kMaxThrusts).view(), "   ");
}

using test::First_Record_Not_At_Load;

// The reset a call begins with writes only the blocks that are not zero, and
// leaves every byte as at load: bytes scribbled at the first and last byte
// of each record and inside the largest ones, and the marked tables written
// at their corners and inside, as their writers write them (through the
// table, which keeps the mark), in the last pile section.
TEST(Records, TheResetOfACallLeavesEveryByteAsAtLoad) {
    Reset_All_Records();
    // The byte scribbled in the middle of a record, unless it lies in the
    // slot of a marked table, where only a writer's access may write.
    const auto in_marked_slot = [](const unsigned char* p) {
        const auto inside = [p](const auto& table) {
            const auto* begin = reinterpret_cast<const unsigned char*>(table.cells().data());
            return p >= begin && p < begin + sizeof table.cells();
        };
        const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
        const WorkingSectionRecord& w = SectionWorkRecord;
        if (inside(m.CurveMoment) || inside(m.CurveEI) || inside(m.CurveCurvature)) return true;
        if (inside(w.BendingMoment) || inside(w.MaxCompStrain) || inside(w.MinBarStrain) || inside(w.MaxSteelStress) ||
            inside(w.BendingStiffness) || inside(w.DepthToNeutralAxis) || inside(w.TensionFaceStrain) ||
            inside(w.MaxConcreteStress) || inside(w.MaxCasingStress) || inside(w.MaxCoreStress) ||
            inside(w.BendingCurvature) || inside(w.RunMessageMarks))
            return true;
        // The pile sections' slots, their user curves among them.
        return inside(std::as_const(PileSectionTable).Section);
    };
    For_Each_Record([&](auto& record) {
        auto* bytes = reinterpret_cast<unsigned char*>(&record);
        bytes[sizeof record - 1] = 0xA5;
        if (!in_marked_slot(bytes)) bytes[0] = 0x5A;
        if (sizeof record > 2 * kResetBlock && !in_marked_slot(bytes + sizeof record / 2)) bytes[sizeof record / 2] = 1;
    });
    MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    m.CurveMoment(1, 1, 1) = 2.0;
    m.CurveEI(kMaxCurveSections, kMaxCurveThrusts, kMaxCurvePoints) = 1.5e9;
    m.CurveCurvature(kMaxCurveSections / 2, kMaxCurveThrusts / 2, 1) = 1e-5;
    m.CurveCurvature(3, 7, kMaxCurvePoints) = 1e-4;
    WorkingSectionRecord& w = SectionWorkRecord;
    w.BendingMoment(kMaxCurvePoints, kMaxThrusts) = 3.0;
    w.MinBarStrain(1, 1) = -1e-3;
    w.MaxSteelStress.fill_column(kMaxThrusts / 2, 4.0);
    w.RunMessageMarks(2, 3) = "  *";
    PileSectionRecord& last = PileSectionTable.Section(kMaxSections);
    last.SectionLength = 2.5;
    last.UserCurveEI(kMaxUserCurvePoints, kMaxUserCurveThrusts) = 5.0;
    PileSectionTable.Section(1).UserCurveMoment(1, 1) = 6.0;
    // No count of the sections read says how far the sections were written:
    // the table's own mark does.
    ASSERT_EQ(PileSectionTable.i_Highest_Section_Used, 0);
    ASSERT_EQ(First_Record_Not_At_Load(), 1);
    Reset_Records_Written();
    EXPECT_EQ(test::Record_Not_At_Load(), "");
}

// A marked table's cells can be written only through the accessors that
// raise its mark (any other write would not compile), and the bytes it hands
// the reset are exactly those of the columns, or rows, its writers reached.
template <typename Table>
concept Cells_Writable_Past_Mark = requires(Table& t) { t.cells()[0] = t.cells()[0]; } ||
                                   requires(Table& t) { t.slot; } || requires(Table& t) { t.cells_; };
static_assert(!Cells_Writable_Past_Mark<CurveTable>);
static_assert(!Cells_Writable_Past_Mark<CurvatureWorkTable>);
static_assert(!Cells_Writable_Past_Mark<UserCurveArray>);
static_assert(!Cells_Writable_Past_Mark<decltype(PileSectionTableRecord::Section)>);
static_assert(!Cells_Writable_Past_Mark<decltype(WorkingSectionRecord::RunMessageMarks)>);
static_assert(Cells_Writable_Past_Mark<SectionPointArray>);  // an unmarked table, for contrast

TEST(Records, AMarkedTableHandsTheResetTheBytesItsWritersReached) {
    using Marked2 = MarkedTable2<double, 4, 6>;
    using Marked3 = MarkedTable3<double, 3, 5, 2>;
    struct Span {
        std::ptrdiff_t begin, end;  // bytes from the first cell
        bool operator==(const Span&) const = default;
    };
    const auto reached = [](auto& table) {
        const auto* cells = reinterpret_cast<const unsigned char*>(table.cells().data());
        std::vector<Span> spans;
        table.Zero_Reached([&](unsigned char* first, unsigned char* last) {
            if (last > first) spans.push_back({first - cells, last - cells});
        });
        return spans;
    };
    constexpr std::ptrdiff_t kColumn = 4 * sizeof(double), kRow = 2 * sizeof(double), kFirst = 5 * kRow;
    struct Case2 {
        const char* name;
        void (*write)(Marked2&);
        std::vector<Span> spans;
    };
    const Case2 cases2[] = {
        {"nothing written", [](Marked2&) {}, {}},
        {"a cell through at", [](Marked2& t) { t.at(4, 3) = 1.0; }, {{0, 3 * kColumn}}},
        {"a cell through ()", [](Marked2& t) { t(1, 6) = 1.0; }, {{0, 6 * kColumn}}},
        {"a read through a table not constant", [](Marked2& t) { (void)t(2, 2); }, {{0, 2 * kColumn}}},
        {"a read through a constant table", [](Marked2& t) { (void)std::as_const(t)(2, 5); }, {}},
        {"a column", [](Marked2& t) { t.fill_column(5, 1.0); }, {{0, 5 * kColumn}}},
        {"the whole table", [](Marked2& t) { t.fill(0.0); }, {{0, 6 * kColumn}}},
        {"the highest column counts", [](Marked2& t) { t(1, 4) = t(1, 2) = 1.0; }, {{0, 4 * kColumn}}},
    };
    for (const Case2& c : cases2) {
        SCOPED_TRACE(c.name);
        Marked2 table;
        c.write(table);
        EXPECT_EQ(reached(table), c.spans);
    }
    Marked3 table;
    EXPECT_EQ(reached(table), std::vector<Span>{});
    table(1, 2, 2) = 1.0;
    table(3, 4, 1) = 1.0;
    (void)std::as_const(table)(2, 5, 2);
    EXPECT_EQ(reached(table), (std::vector<Span>{{0, 2 * kRow}, {2 * kFirst, 2 * kFirst + 4 * kRow}}));
    table.fill(0.0);
    EXPECT_EQ(reached(table), (std::vector<Span>{{0, kFirst}, {kFirst, 2 * kFirst}, {2 * kFirst, 3 * kFirst}}));
    // One dimension: the reset passes over the slots above the mark.
    MarkedTable<double, 5> slots;
    const auto* cells = reinterpret_cast<const unsigned char*>(slots.cells().data());
    const auto above = [&] { return Span{slots.first_byte_above_mark() - cells, slots.end_of_cells() - cells}; };
    constexpr std::ptrdiff_t kSlot = sizeof(double);
    EXPECT_EQ(above(), (Span{0, 5 * kSlot}));
    (void)std::as_const(slots)(4);
    EXPECT_EQ(above(), (Span{0, 5 * kSlot}));
    slots(3) = 1.0;
    (void)slots(2);
    EXPECT_EQ(slots.reached(), 3);
    EXPECT_EQ(above(), (Span{3 * kSlot, 5 * kSlot}));
    slots.fill(0.0);
    EXPECT_EQ(above(), (Span{5 * kSlot, 5 * kSlot}));
}

// The reset that follows a run leaves every byte as at load, whatever the
// run wrote and however far: runs of many sections, of nonlinear and user
// curves, of many thrusts and of LRFD combinations, and runs that stop
// part-way. (The call sequences check the same after every kept input.)
TEST(Records, TheResetAfterARunLeavesEveryByteAsAtLoad) {
    const fs::path data(TOVAK_TEST_DATA_DIR);
    const fs::path examples(TOVAK_EXAMPLES_DIR);
    for (const fs::path& input :
         {examples / "drilled-shaft" / "drilled-shaft.dat", examples / "free-head-pile" / "free-head-pile.dat",
          data / "echo-ei-only-user-curves.dat", data / "lrfd-battered-two-load-types.dat",
          data / "lrfd-sections-without-nodes.dat", data / "shaft-in-stiff-clay-over-sand.dat",
          data / "two-call-earlier-lrfd-sections.dat", data / "input-all-loading-sections.dat"}) {
        const std::string text = test::Read_File(input);
        ASSERT_FALSE(text.empty()) << input;
        for (const std::string& run : {text, text.substr(0, text.size() * 2 / 3)}) {
            test::Run_Input(run);
            Reset_Records_Written();
            EXPECT_EQ(test::Record_Not_At_Load(), "") << input << (run.size() < text.size() ? ", cut" : "");
        }
    }
}

// A call of LGO after another starts from the records at load, whatever the
// process holds: a file of another edition, which reads nothing, finds none
// of it. (The first call of a process finds the records as the loader left
// them, and only a call writes them.)
TEST(Records, ACallStartsFromTheRecordsAtLoad) {
    Reset_All_Records();
    ASSERT_EQ(test::Run_Input("TOVAKP6\n").status, 185);
    PileSectionTable.i_Highest_Section_Used = 2;  // as a run of two sections leaves it
    SoilLayerTable.i_Number_of_Layers = 7;
    MomentCurvatureTables.CurveEI(2, 3, 4) = 1.5e9;
    TitleLines.TitleLine(1) = "left by an earlier call";
    const test::RunResult r = test::Run_Input("TOVAKP6\n");
    EXPECT_EQ(r.status, 185);
    EXPECT_EQ(SoilLayerTable.i_Number_of_Layers, 0);
    EXPECT_EQ(MomentCurvatureTables.CurveEI(2, 3, 4), 0.0);
    EXPECT_TRUE(TitleLines.TitleLine(1).is_blank());
    // What every call sets, it sets.
    EXPECT_EQ(PyDepthValues.JDefault, 0.5);
    EXPECT_EQ(SoilLayerTable.XEquivDepthLayerTop(2), kEquivDepthNotComputed);
}

}  // namespace
}  // namespace tovak
