/*
** Warning log and the table of warning texts.
*/
#include "engine/warning_log.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/model/warning_log.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

// Keeps count of the warnings raised during a run and prints them at its end with their texts and
// notes. Register_Warning raises the count of an identifier in the shared WarningLog record and
// sets its bit in g_ids_used; clearing, counting and printing then walk those bits alone, so an
// identifier without a bit is invisible to them. Kinds registered through Register_Run_Warning
// also carry a mark that lets them and their notes survive Clear_Warning_Counts. Registrations can
// be captured as runs as well, and replayed later through the same entry point.
struct WarningEntry {
    int id;
    std::span<const std::string_view> lines;
};

// Texts as the program prints them, typos and trailing blanks included.
constexpr std::string_view k302[] = {
    "", "**** Warning ****", "",
    "An unreasonable value was input for friction angle has been specified",
    "for a soil layer defined uisng the sand criteria.  The input value is",
    "either smaller than 20 degrees or higher than 48 degrees.  The input",
    "data should be checked for correctness.", ""};
constexpr std::string_view k303[] = {
    "**** Warning ****", "",
    "An unreasonable value was input for friction angle has been specified for a",
    "soil layer defined uisng the API sand criteria.  The input value is either",
    "smaller than 20 degrees or higher than 48 degrees.  The input data should",
    "be checked for correctness.", ""};
// There is no empty last line here, so in the summary the next output follows the text directly,
// unlike most of the other texts.
constexpr std::string_view k305[] = {
    "***** Warning *****", "",
    "Too many values were calculated for moment-curvature.",
    "This may indicate that the pile is too weak or is under-reinforced, ",
    "where all reinforcing steel has yielded.  You should examine your input ",
    "data and increase the amount of steel reinforcement if necessary."};
constexpr std::string_view k306[] = {
    "",
    "Warning - Negative values of bending moment were computed in nonlinear EI computations.",
    "This may indicate that the pile is too weak or is under-reinforced and that all reinforcing steel ",
    "has yielded.",
    "You should examine your input data and increase the amount of steel reinforcement if necessary.", ""};
constexpr std::string_view k308[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for uniaxial compressive strength has been ",
    "specified for a soil defined using the vuggy limestone criteria.",
    "The input value is outside of the range of 1,000 to 2,500 psi ",
    "(6,895 to 17,237 kPa).",
    "You should check your input data for correctness.", ""};
// This text covers values below the recommended range and the next one values above it, so the two
// identifiers tell which side was missed.
constexpr std::string_view k316[] = {
    "***** Warning *****", "",
    "The input value for k_rm used by the weak rock criteria is smaller than ",
    "0.00005.  This value is outside the recommended range of 0.00005 to 0.0005.",
    "You should check your input data for accuracy.", ""};
constexpr std::string_view k317[] = {
    "**** Warning - Possible Input Data Error ****", "",
    "The input value for k_rm used by the weak rock criteria is ",
    "greater than 0.0005.  This value is outside the recommended ",
    "range of 0.00005 to 0.0005.  You should check your input data",
    "for accuracy.", ""};
constexpr std::string_view k354[] = {
    "", "**** Warning - Possible Modelling Error ****", "",
    "The depth of this liquefied sand layer is deeper than the recommended depth ",
    "limit of 6 meters for using the p-y criteria for liquefied sand.",
    "Please consult the Tovak Technical Manual for additional background ",
    "information regarding limitations on the use of the liquefied sand criteria.", ""};
constexpr std::string_view k355[] = {
    "", "**** Warning - Possible Design Error ****", "",
    "Maximum moment capacity was reached at maximum compressive strains that are",
    "smaller than 0.003.  This usually indicates that the pile section is under-",
    "reinforced.  The user should carefully examine the moment-curve results to",
    "determine if additional reinforcement or higher prestressing force is needed",
    "to achieve the necessary moment capacity.", ""};
constexpr std::string_view k356[] = {
    "WARNING:  The maximum compression loading specified for the pile buckling ",
    "          analysis exceeds the structural capacity of the pile. The maximum ",
    "          compression loading has been reduced to the axial compression ",
    "          capacity of the pile.", ""};
// An analysis mode whose series of steps stopped before its end: the notes
// name the step, the limit and what was not computed.
constexpr std::string_view k357[] = {
    "", "**** Warning - Pushover Analysis Stopped Early ****", "",
    "A pushover step did not converge: its pile-head deflection passed the",
    "deflection limit, or it reached the iteration limit. The steps after it in",
    "its series (free head or fixed head) were not computed; the steps computed",
    "before it are reported, and with both head conditions the other series is",
    "computed all the same.", ""};
constexpr std::string_view k358[] = {
    "", "**** Warning - Pile-head Stiffness Matrix Not Computed ****", "",
    "A pile-head stiffness step passed the deflection limit before the iteration",
    "limit. The steps after it were not solved and no pile-head stiffness table",
    "was computed. Smaller loads or displacements for the stiffness matrix, or a",
    "larger deflection limit, may let every step converge.", ""};
constexpr std::string_view k359[] = {
    "", "**** Warning - Pile Buckling Trials Stopped Early ****", "",
    "A pile buckling trial was not recorded: its pile-head deflection passed the",
    "deflection limit (converged or not), or it reached the iteration limit. The",
    "trials at higher axial thrusts were not solved; the results rest on the",
    "trials recorded before it, the buckling capacity is limited to the last",
    "thrust recorded, and with fewer than three recorded trials no capacity is",
    "estimated.", ""};
constexpr std::string_view k360[] = {
    "", "**** Warning - Deflection vs. Pile Length Stopped Early ****", "",
    "A trial length of the study of pile-head deflection against pile length",
    "was not solved soundly: it reached the iteration limit, or its pile-head",
    "equations met a small pivot or its solution was out of balance (a short",
    "pile very stiff against its soil). The shorter trial lengths were not",
    "computed; the lengths computed before it are reported, and the load cases",
    "keep their results.", ""};
constexpr std::string_view k361[] = {
    "", "**** Warning - Load Case Out of Balance ****", "",
    "The converged solution of a load case does not balance the loads applied to",
    "the pile: the soil reactions, the tip shear and the axial thrust differ from",
    "them by more than a tenth, in moments about the pile head or in horizontal",
    "forces. The results of the case are not reliable. Check the dimensions and",
    "moduli of the sections and the soil data, and the units they are given in.", ""};
constexpr std::string_view k400[] = {
    "", "**** Warning - Failure for One or More LRFD Load Cases ****", "",
    "This warning message is provided to alert the user that one or more of ",
    "LRFD load cases has overloaded the structural capacity of the pile."};
// Soft clay has one limit with a text for each unit system: 1,250 psf divided by 144 is 8.68 psi,
// and the next text gives the same strength as 59.85 kPa.
constexpr std::string_view k3041[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a soil",
    "defined using the soft clay criteria.  The input value is greater than 8.68",
    "psi (1,250 psf).  You should check your input data for correctness.", ""};
constexpr std::string_view k3042[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a soil",
    "defined using the soft clay criteria.",
    "The input value is greater than 59.85 kPa. You should check your input data for correctness.", ""};
// The four stiff clay texts are a low and a high limit in psi, then the same two in kPa: 500 psf
// is 3.47 psi or 23.94 kPa, and 8,000 psf is 55.55 psi or 383.04 kPa. A changed limit has to be
// changed in both unit systems.
constexpr std::string_view k3051[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay with free water criteria.  The input value is ",
    "less than 3.47 psi (500 psf). You should check your input data for correctness.", ""};
constexpr std::string_view k3052[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay with free water criteria.  The input value is ",
    "greater than 55.55 psi (8,000 psf).  You should check your input data for",
    "correctness.", ""};
constexpr std::string_view k3053[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay with free water criteria.  The input value is ",
    "less than 23.94kPa.  You should check your input data for correctness.", ""};
constexpr std::string_view k3054[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer. ",
    "defined using the stiff clay with free water criteria.  The input value is ",
    "greater than 383.04 kPa.  You should check your input data for correctness.", ""};
// Same four limits and same order as the texts for stiff clay with free water.
constexpr std::string_view k3061[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer. ",
    "defined using the stiff clay without free water criteria.  The input value is ",
    "less than 3.47 psi (500 psf).  You should check your input data for correctness.", ""};
constexpr std::string_view k3062[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria.  The input value is ",
    "greater than 8,000 psf (55.55 psi).  You should check your input data for correctness.", ""};
constexpr std::string_view k3063[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria.  The input value is ",
    "less than 23.94 kPa.  You should check your input data for correctness.", ""};
constexpr std::string_view k3064[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria.  The input value is ",
    "greater than 383.04 kPa.  You should check your input data for correctness.", ""};
// Weak rock limits, low then high in psi and again in kPa: 100 psi is 689.5 kPa and 1000 psi is
// 6895 kPa.
constexpr std::string_view k3071[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for the compressive strength has been specified",
    "for a soil defined using the weak rock criteria.  The input value is less ",
    "than 100 psi.  You should check your input data for correctness.", ""};
constexpr std::string_view k3072[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for unconfined compressive strength has been ",
    "specified for a soil defined using the weak rock criteria.  The input value",
    "is greater than 1000 psi.  You should check your input data for correctness.", ""};
constexpr std::string_view k3073[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for unconfined compressive strength has been ",
    "specified for a soil defined using the weak rock criteria.  The input value",
    "is less than  689.5 kPa.  You should check your input data for correctness.", ""};
constexpr std::string_view k3074[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for unconfined compressive strength has been",
    "specified for a soil defined using the weak rock criteria.  The input value",
    "is greater than 6895 kPa.  You should check your input data for correctness.", ""};
// Same strength limits again, for the stiff clay criteria that use k; psf comes first in these
// texts and psi in brackets.
constexpr std::string_view k3261[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is less than 500 psf (3.47 psi).",
    "   You should check your input data for correctness.", ""};
constexpr std::string_view k3262[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is greater than 8,000 psf (55.55 psi).",
    "You should check your input data for correctness.", ""};
constexpr std::string_view k3263[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is less than 23.94 kPa.",
    "You should check your input data for correctness.", ""};
constexpr std::string_view k3264[] = {
    "", "**** Warning ****", "",
    "An unreasonable input value for shear strength has been specified for a layer.",
    "defined using the stiff clay without free water criteria using k.",
    "The input value is greater than 383.04 kPa.",
    "You should check your input data for correctness.", ""};

// Each entry holds a view of one of the arrays above, which live as long as the program, so the
// spans handed out stay valid. The order of the entries does not matter to the lookup. The size
// has to grow with a new entry, or the table will not compile.
const std::array<WarningEntry, 34> kWarningTexts = {{
    {302, k302},   {303, k303},   {305, k305},   {306, k306},   {308, k308},   {316, k316},   {317, k317},
    {354, k354},   {355, k355},   {356, k356},   {357, k357},   {358, k358},   {359, k359},   {360, k360},
    {361, k361},   {400, k400},
    {3041, k3041}, {3042, k3042}, {3051, k3051}, {3052, k3052}, {3053, k3053}, {3054, k3054}, {3061, k3061},
    {3062, k3062}, {3063, k3063}, {3064, k3064}, {3071, k3071}, {3072, k3072}, {3073, k3073}, {3074, k3074},
    {3261, k3261}, {3262, k3262}, {3263, k3263}, {3264, k3264},
}};

// The warning ids that may hold a count or a run mark: every id
// Register_Warning was given since the call began (the record is put back
// with them). The tables are read and cleared at these ids alone, in rising
// order as a scan of every id would take them, so a call touches only the
// pages of the ids it uses.
std::array<std::uint64_t, kMaxWarningId / 64 + 1> g_ids_used{};

// The word is k / 64 and the bit k % 64, so identifier 305 sets bit 49 of word 4. The shifted one
// must be 64 bits wide because the shift can reach 63. Callers check the range of k first, as it
// is used as an index here.
void Mark_Id_Used(int k) { g_ids_used[static_cast<std::size_t>(k / 64)] |= std::uint64_t{1} << (k % 64); }

// Calls visit once for each marked identifier, in rising order, however often it was registered.
template <typename Visit>
void For_Each_Used_Id(Visit&& visit) {
    // The inner loop works on a copy of the word and drops its lowest set bit on each pass. With
    // bits 46 and 49 set in word 4, it visits 256 + 46 = 302, then 305, and stops when the copy is
    // zero.
    for (std::size_t word = 0; word < g_ids_used.size(); ++word)
        for (std::uint64_t bits = g_ids_used[word]; bits != 0; bits &= bits - 1) {
            const int k = static_cast<int>(word * 64) + std::countr_zero(bits);
            // The last word has room for bits beyond the highest identifier and bit 0 stands for
            // none, so the range is checked before a visitor indexes the record, which counts from
            // 1.
            if (k >= 1 && k <= kMaxWarningId) visit(k);
        }
}

}  // namespace

// Drops only the marks and leaves the counts alone. The record has to be reset along with it: a
// count left behind without its mark would be neither cleared nor printed.
void Forget_Warning_Ids() { g_ids_used.fill(0); }

// A search from the front, which is enough for a short table read when the summary is printed. An
// identifier can be registered without having a text; the empty span then makes the summary print
// its count line alone.
std::span<const std::string_view> Warning_Text(int id) {
    for (const WarningEntry& e : kWarningTexts)
        if (e.id == id) return e.lines;
    return {};
}

namespace {
// Not owned. The record it points to must outlive the capture, which lasts until Capture_Warnings
// is given nullptr.
WarningRuns* g_capture = nullptr;

// Merges only neighbouring repeats, so the order of registrations is kept: -305, -305, -3041, -305
// is stored as three runs with times 2, 1 and 1. Needs g_capture to be set.
void Capture(int negated_id) {
    WarningRuns& c = *g_capture;
    if (c.runs > 0 && c.id[static_cast<std::size_t>(c.runs - 1)] == negated_id) {
        ++c.times[static_cast<std::size_t>(c.runs - 1)];
        return;
    }
    // A new run that finds the record full is dropped and the overflow flag raised; from then on
    // the record no longer tells the whole sequence.
    if (c.runs == WarningRuns::kMaxRuns) {
        c.overflow = true;
        return;
    }
    c.id[static_cast<std::size_t>(c.runs)] = negated_id;
    c.times[static_cast<std::size_t>(c.runs)] = 1;
    ++c.runs;
}
}  // namespace

// Does not empty the record it is given, so runs already in it stay and new ones are added behind
// them.
void Capture_Warnings(WarningRuns* into) { g_capture = into; }

// Goes through Register_Warning, so the ceiling on counts applies and a capture in progress
// records the replay too. The order matters because the last registration decides
// WarningLog.i_Warning_Count. The overflow flag is not looked at here; the caller has to test it.
void Replay_Warnings(const WarningRuns& runs) {
    for (int r = 0; r < runs.runs && r < WarningRuns::kMaxRuns; ++r)
        for (int t = 0; t < runs.times[static_cast<std::size_t>(r)]; ++t)
            Register_Warning(runs.id[static_cast<std::size_t>(r)]);
}

void Register_Warning(int negated_id) {
    // Either sign is accepted: -305 and 305 count for the same kind.
    const int k = negated_id < 0 ? -negated_id : negated_id;
    // An identifier outside the log leaves before the capture, the mark and the count, so it has
    // no effect at all.
    if (k < 1 || k > kMaxWarningId) return;
    // Captured before the count is tested against its ceiling, so a replay sees every occurrence,
    // even those that no longer raise the count.
    if (g_capture != nullptr) Capture(negated_id);
    Mark_Id_Used(k);
    int& count = WarningLog.i_Warning_Count_By_Id(k);
    if (count < kMaxWarningCount) ++count;
    // This is the count of the kind just registered and not a total. It stays above zero after the
    // per-case clearing, which is what Warning_Registered relies on; Print_Warning_Summary later
    // replaces it with the number of kinds.
    WarningLog.i_Warning_Count = count;
}

void Register_Run_Warning(int negated_id) {
    // A replay calls Register_Warning alone and would lose the run mark, so a capture in progress
    // is declared unusable for replay.
    if (g_capture != nullptr) g_capture->overflow = true;
    Register_Warning(negated_id);
    const int k = negated_id < 0 ? -negated_id : negated_id;
    // Set after Register_Warning has marked the identifier as used, so Clear_Warning_Log can find
    // the mark again. The range is repeated because Register_Warning ignores a bad identifier
    // without telling the caller.
    if (k >= 1 && k <= kMaxWarningId) WarningLog.b_Run_Warning(k) = -1;
}

// Notes are numbered from 1 and kept in one list for all kinds. Adding a note does not count a
// warning: it is printed only if its kind has also been registered and still has a count when the
// summary is written.
void Add_Warning_Note(int id, std::string_view line) {
    WarningLogRecord& log = WarningLog;
    if (log.i_Warning_Notes >= kMaxWarningNotes) return;
    ++log.i_Warning_Notes;
    log.i_Note_Warning_Id(log.i_Warning_Notes) = id;
    log.WarningNote(log.i_Warning_Notes) = line;
}

// The run marks must go first. Clear_Warning_Counts spares the kinds that carry one, so in the
// reverse order their counts and notes would survive.
void Clear_Warning_Log() {
    For_Each_Used_Id([](int k) { WarningLog.b_Run_Warning(k) = 0; });
    Clear_Warning_Counts();
    WarningLog.i_Warning_Count = 0;
}

// Leaves i_Warning_Count as it is, so that Warning_Registered still answers for earlier load
// cases.
void Clear_Warning_Counts() {
    WarningLogRecord& log = WarningLog;
    For_Each_Used_Id([&](int k) {
        if (!log.b_Run_Warning(k)) log.i_Warning_Count_By_Id(k) = 0;
    });
    // The notes of the run's kinds move up, in the order they were added.
    int kept = 0;
    // Compacts the list in place. The target never lies beyond the note being read, so no unread
    // note is overwritten. With notes for 305, 357, 302 and 358, where 357 and 358 carry the run
    // mark, notes 2 and 4 become 1 and 2.
    for (int n = 1; n <= log.i_Warning_Notes; ++n) {
        const int id = log.i_Note_Warning_Id(n);
        // Add_Warning_Note stores an identifier without checking it, so the range is tested before
        // it is used as an index; a note with one outside the range is dropped.
        if (id < 1 || id > kMaxWarningId || !log.b_Run_Warning(id)) continue;
        ++kept;
        log.i_Note_Warning_Id(kept) = id;
        log.WarningNote(kept) = log.WarningNote(n);
    }
    // Shortening the list is enough: entries beyond the new end are not read, and later notes
    // overwrite them.
    log.i_Warning_Notes = kept;
}

bool Warning_Registered() { return WarningLog.i_Warning_Count > 0; }

// Can be 0 while Warning_Registered is true, when the counts of an earlier load case have since
// been cleared.
int Warning_Kinds_Counted() {
    int kinds = 0;
    For_Each_Used_Id([&](int k) {
        if (WarningLog.i_Warning_Count_By_Id(k) > 0) ++kinds;
    });
    return kinds;
}

// Takes two passes over the used identifiers, because the number of kinds decides between the
// heading and the no-warnings line before anything is printed. Counts and notes are only read, not
// cleared.
int Print_Warning_Summary() {
    int kinds = 0;
    int last = 0;
    For_Each_Used_Id([&](int k) {
        if (WarningLog.i_Warning_Count_By_Id(k) > 0) {
            ++kinds;
            last = k;
        }
    });
    // From here on i_Warning_Count holds the number of kinds, so Warning_Registered tells whether
    // the summary lists any.
    WarningLog.i_Warning_Count = kinds;
    if (kinds == 0) {
        Write_Layout(Report, "(/,/,'No error or warning messages were generated by this analysis.',/)");
        return 0;
    }
    // The heading has 27 characters, so 26 blanks centre it between the rules of 80 dashes.
    Write_Layout(Report, "(/,/,80('-'),/,26X,'Summary of Warning Messages',/,80('-'),/)");
    For_Each_Used_Id([](int k) {
        const int c = WarningLog.i_Warning_Count_By_Id(k);
        // An identifier can be marked as used and have a count of zero after a clearing, since
        // clearing leaves the marks in place.
        if (c <= 0) return;
        Write_Layout(Report, "('The following warning was reported ',I0,' times',/)", c);
        for (std::string_view line : Warning_Text(k)) Write_Line(Report, line);
        bool noted = false;
        // The whole list is searched for each kind, which groups the notes under their own text
        // while keeping the order in which they were added.
        for (int n = 1; n <= WarningLog.i_Warning_Notes; ++n)
            if (WarningLog.i_Note_Warning_Id(n) == k) {
                Write_Line(Report, WarningLog.WarningNote(n).trimmed());
                noted = true;
            }
        // The empty line separates the notes from the next kind and is left out when there were
        // none.
        if (noted) Write_Line(Report, "");
    });
    // With a single kind, last is its identifier, so 356 alone returns -356, while 302 and 305
    // together return -300. How often a kind occurred does not matter.
    return kinds == 1 ? -last : -300;
}

}  // namespace tovak
