/*
 * Binds the customer assets to their content fields, rejects incomplete ones at load and draws
 * random customers from the rest. Each OnLoaded here gathers its mistakes through Check and throws
 * them together through Report, so the drawing methods can index lists and follow references
 * without testing them again. GetJenazahData makes the draw, and the status it returns keeps a
 * reference to its cause of death, from which the texts are looked up on each call.
 */
#include "foundation/data/Data_JenazahCustomer.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Content.h"
#include "foundation/core/LocalizedText.h"

namespace TamrokCode {

namespace {

// The list must not be empty; the OnLoaded methods establish that for loaded assets. The result
// refers into the list, so it is valid only until the list changes.
template <typename T>
const T& Pick(const std::vector<T>& list, engine::Random& random) {
    // The upper bound of Range is excluded: a list of three entries gives Range(0, 3) and so the
    // indices 0 to 2.
    return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

// Records a mistake and carries on, so one load can list several. Since `fine` is evaluated by the
// caller in any case, a condition must be valid even when an earlier check has failed.
void Check(std::vector<std::string>& mistakes, bool fine, const std::string& path, const char* what) {
    if (!fine) mistakes.push_back(path + ": " + what);
}

// Must come last in an OnLoaded, as it throws everything gathered up to then and does nothing when
// the list is empty.
void Report(std::vector<std::string>& mistakes) {
    if (!mistakes.empty()) throw engine::ContentError(mistakes);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text that is empty or all blanks has no first character to keep; without this return, substr
    // would throw on the npos start.
    if (first == std::string::npos) return {};
    // For "  Budi " the first kept character is at 2 and the last at 5, so the length is 5 - 2 + 1
    // = 4.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// The pointer only selects the overload. The table repeats the enumerators by hand, so a new
// identity must be added here as well, with the same number.
engine::EnumInfo DescribeEnum(JenazahIdentity*) {
    return {"JenazahIdentity",
            {{"COMMON", 0},
             {"SOLDIER", 1},
             {"SHAMAN", 2},
             {"ROYAL", 3},
             {"GAMER", 4},
             {"ARTIST", 5},
             {"MUSICIAN", 6},
             {"DOCTOR", 7},
             {"CORRUPTOR", 8},
             {"MAGICIAN", 9},
             {"PRISONER", 10},
             {"DUKUN", 11},
             {"GYM", 12},
             {"KARYAWAN", 13},
             {"DRAV", 14},
             {"PERAWAT", 15},
             {"PNS", 16},
             {"PROGRAMMER", 17}}};
}

void DataJenazah_BankName::Describe(engine::Schema<DataJenazah_BankName>& schema) {
    schema.Field("names", &DataJenazah_BankName::names)
        .Operation("InputName", &DataJenazah_BankName::InputName);
}

void DataJenazah_BankName::OnLoaded() {
    std::vector<std::string> mistakes;
    Check(mistakes, !names.empty(), Path(), "/names: empty: a name is drawn from it for every customer");
    Report(mistakes);
}

const std::string& DataJenazah_BankName::GetRandomName(engine::Random& random) const {
    return Pick(names, random);
}

// With "Ani, ,Budi" the parts are "Ani", " " and "Budi"; the middle one trims to nothing and is
// dropped, leaving two names. Text made only of commas and blanks leaves the pool empty, and
// GetRandomName needs at least one name.
void DataJenazah_BankName::InputName(const std::string& text) {
    names.clear();
    size_t start = 0;
    // `start` equals the size when the text is empty or ends in a comma; substr accepts that
    // position and gives an empty part, which is dropped.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        // The last part has no comma after it. Ending it at the text's size makes the next `start`
        // size + 1, which stops the loop; npos + 1 would wrap to 0 and start over.
        if (comma == std::string::npos) comma = text.size();
        if (std::string name = Trimmed(text.substr(start, comma - start)); !name.empty())
            names.push_back(std::move(name));
        start = comma + 1;
    }
}

void DataJenazah_DriverDialogDeathCause::Describe(
    engine::Schema<DataJenazah_DriverDialogDeathCause>& schema) {
    schema.Field("dialog", &DataJenazah_DriverDialogDeathCause::dialog)
        .Field("endWithDeathCause", &DataJenazah_DriverDialogDeathCause::endWithDeathCause);
}

void AgeRange::Describe(engine::Schema<AgeRange>& schema) {
    schema.Field("min", &AgeRange::min).Field("max", &AgeRange::max);
}

void DataJenazah_DeathCauses::Describe(engine::Schema<DataJenazah_DeathCauses>& schema) {
    schema.Field("rangeDeathAge", &DataJenazah_DeathCauses::rangeDeathAge)
        .Field("deathCause", &DataJenazah_DeathCauses::deathCause)
        .Field("dialogDriverDeathCauses", &DataJenazah_DeathCauses::dialogDriverDeathCauses);
}

void DataJenazah_DeathCauses::OnLoaded() {
    std::vector<std::string> mistakes;
    // Equal bounds pass and give a fixed age.
    Check(mistakes, rangeDeathAge.min <= rangeDeathAge.max, Path(), "/rangeDeathAge: min is above max");
    Check(mistakes, !dialogDriverDeathCauses.empty(), Path(),
          "/dialogDriverDeathCauses: empty: the driver says one of them at every reception");
    // A list with entries can still hold an unset reference, which the draw would dereference, so
    // each entry is checked too.
    for (const auto& line : dialogDriverDeathCauses)
        Check(mistakes, static_cast<bool>(line), Path(), "/dialogDriverDeathCauses: a line is missing");
    Report(mistakes);
}

int DataJenazah_DeathCauses::GetRandomAgeInRange(engine::Random& random) const {
    // The + 1 makes the oldest age reachable: 50 to 70 becomes Range(50, 71). The load check on
    // min and max keeps this range from being empty.
    return random.Range(rangeDeathAge.min, rangeDeathAge.max + 1);
}

std::string DataJenazah_DeathCauses::GetRandomDriverDialogDeathCause(engine::Random& random) const {
    const DataJenazah_DriverDialogDeathCause& line = *Pick(dialogDriverDeathCauses, random);
    std::string text = LocalizedText(line.dialog, "");
    // Nothing is put between the two texts, so a line that ends with the cause must bring its own
    // trailing space.
    if (line.endWithDeathCause) text += LocalizedText(deathCause, "");
    return text;
}

void DataJenazah_Families::Describe(engine::Schema<DataJenazah_Families>& schema) {
    schema.Field("attendantFamilies", &DataJenazah_Families::attendantFamilies);
}

void DataJenazah_Identity::Describe(engine::Schema<DataJenazah_Identity>& schema) {
    schema.Field("identity", &DataJenazah_Identity::identity)
        .Field("occupationName", &DataJenazah_Identity::occupationName)
        .Field("familiesGroup", &DataJenazah_Identity::familiesGroup);
}

void DataJenazah_Identity::OnLoaded() {
    std::vector<std::string> mistakes;
    Check(mistakes, !familiesGroup.empty(), Path(),
          "/familiesGroup: empty: a group is drawn when a coffin is taken");
    for (const auto& group : familiesGroup)
        Check(mistakes, static_cast<bool>(group), Path(), "/familiesGroup: a group is missing");
    Report(mistakes);
}

// Returns the shared asset itself, not a copy; the load checks guarantee a group to draw and that
// it is set.
const DataJenazah_Families& DataJenazah_Identity::GetRandomFromFamilyGroup(engine::Random& random) const {
    return *Pick(familiesGroup, random);
}

void DataJenazahStatus::Describe(engine::Schema<DataJenazahStatus>& schema) {
    schema.Field("name", &DataJenazahStatus::name)
        .Field("age", &DataJenazahStatus::age)
        .Field("identity", &DataJenazahStatus::identity)
        .Field("dataDeathCause", &DataJenazahStatus::dataDeathCause);
}

// A status that was never drawn has no cause, and gives an empty text instead of following an
// unset reference.
std::string DataJenazahStatus::deathCause() const {
    return dataDeathCause ? LocalizedText(dataDeathCause->deathCause, "") : std::string();
}

std::string DataJenazahStatus::dialogDriverDeathCause(engine::Random& random) const {
    return dataDeathCause ? dataDeathCause->GetRandomDriverDialogDeathCause(random) : std::string();
}

void Data_JenazahCustomer::Describe(engine::Schema<Data_JenazahCustomer>& schema) {
    schema.Field("jenazahName", &Data_JenazahCustomer::jenazahName)
        .Field("deathCauses", &Data_JenazahCustomer::deathCauses)
        .Field("identity", &Data_JenazahCustomer::identity);
}

// Checks only that the references are set; the name pool, causes and identity check their own
// contents in their own OnLoaded.
void Data_JenazahCustomer::OnLoaded() {
    std::vector<std::string> mistakes;
    Check(mistakes, static_cast<bool>(jenazahName), Path(), "/jenazahName: missing: the pool of names");
    Check(mistakes, static_cast<bool>(identity), Path(), "/identity: missing");
    Check(mistakes, !deathCauses.empty(), Path(), "/deathCauses: empty: a cause is drawn for every customer");
    for (const auto& cause : deathCauses)
        Check(mistakes, static_cast<bool>(cause), Path(), "/deathCauses: a cause is missing");
    Report(mistakes);
}

DataJenazahStatus Data_JenazahCustomer::GetJenazahData(engine::Random& random) const {
    DataJenazahStatus drawn;
    drawn.dataDeathCause = Pick(deathCauses, random);
    drawn.name = jenazahName->GetRandomName(random);
    // The age depends on the cause, so the cause has to be drawn first. Reordering the draws would
    // also give the same random sequence a different customer.
    drawn.age = drawn.dataDeathCause->GetRandomAgeInRange(random);
    drawn.identity = identity;
    return drawn;
}

}  // namespace TamrokCode
