#pragma once
// Deceased customers: the catalogue entries from which each hearse draws the customer it brings, with
// names, causes of death and what the driver says, identities and their families. Every list that a
// draw picks from must hold at least one entry: an empty one is a content error at load.

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/text/LocalizedString.h"
#include "foundation/data/ItemData.h"

namespace engine {
class Random;
}

namespace TamrokCode {

/// Who the deceased was.
enum class JenazahIdentity {
    COMMON = 0,
    SOLDIER = 1,
    SHAMAN = 2,
    ROYAL = 3,
    GAMER = 4,
    ARTIST = 5,
    MUSICIAN = 6,
    DOCTOR = 7,
    CORRUPTOR = 8,
    MAGICIAN = 9,
    PRISONER = 10,
    DUKUN = 11,
    GYM = 12,
    KARYAWAN = 13,
    DRAV = 14,
    PERAWAT = 15,
    PNS = 16,
    PROGRAMMER = 17,
};

engine::EnumInfo DescribeEnum(JenazahIdentity*);

/// A pool of names.
class DataJenazah_BankName : public engine::DataAsset {
public:
    static void Describe(engine::Schema<DataJenazah_BankName>& schema);
    void OnLoaded() override;

    const std::string& GetRandomName(engine::Random& random) const;
    /// Replaces the names with the comma-separated parts of `text`, each trimmed, empty parts dropped.
    void InputName(const std::string& text);

    std::vector<std::string> names;
};

/// One line the hearse driver says, optionally ending with the cause of death.
class DataJenazah_DriverDialogDeathCause : public engine::DataAsset {
public:
    static void Describe(engine::Schema<DataJenazah_DriverDialogDeathCause>& schema);

    engine::text::LocalizedString dialog;
    bool endWithDeathCause = false;
};

/// Youngest and oldest age, both included.
struct AgeRange {
    int min = 50;
    int max = 70;
    static void Describe(engine::Schema<AgeRange>& schema);
};

/// A cause of death, the ages it comes at, and the driver's lines about it.
class DataJenazah_DeathCauses : public engine::DataAsset {
public:
    static void Describe(engine::Schema<DataJenazah_DeathCauses>& schema);
    void OnLoaded() override;

    int GetRandomAgeInRange(engine::Random& random) const;
    /// A random driver line in the selected language, with the cause appended directly when the line
    /// asks for it.
    std::string GetRandomDriverDialogDeathCause(engine::Random& random) const;

    AgeRange rangeDeathAge;
    engine::text::LocalizedString deathCause;
    std::vector<engine::AssetRef<DataJenazah_DriverDialogDeathCause>> dialogDriverDeathCauses;
};

/// One family group: the skin of each member who comes along (possibly none).
class DataJenazah_Families : public engine::DataAsset {
public:
    static void Describe(engine::Schema<DataJenazah_Families>& schema);

    std::vector<engine::AssetRef<ItemData_Skin>> attendantFamilies;
};

/// An identity of the deceased, its occupation and the family groups that may come along.
class DataJenazah_Identity : public engine::DataAsset {
public:
    static void Describe(engine::Schema<DataJenazah_Identity>& schema);
    void OnLoaded() override;

    const DataJenazah_Families& GetRandomFromFamilyGroup(engine::Random& random) const;

    JenazahIdentity identity = JenazahIdentity::COMMON;
    engine::text::LocalizedString occupationName;
    std::vector<engine::AssetRef<DataJenazah_Families>> familiesGroup;
};

/// One customer drawn for a hearse.
struct DataJenazahStatus {
    std::string name;
    int age = 0;
    engine::AssetRef<DataJenazah_Identity> identity;
    engine::AssetRef<DataJenazah_DeathCauses> dataDeathCause;

    static void Describe(engine::Schema<DataJenazahStatus>& schema);
    /// The cause of death in the selected language.
    std::string deathCause() const;
    /// A new random driver line on every call.
    std::string dialogDriverDeathCause(engine::Random& random) const;
};

/// One customer in the catalogue: a name pool, the causes of death and the identity.
class Data_JenazahCustomer : public engine::DataAsset {
public:
    static void Describe(engine::Schema<Data_JenazahCustomer>& schema);
    void OnLoaded() override;

    /// Draws a new customer: a cause, a name, an age within the cause's range, this identity.
    DataJenazahStatus GetJenazahData(engine::Random& random) const;

    engine::AssetRef<DataJenazah_BankName> jenazahName;
    std::vector<engine::AssetRef<DataJenazah_DeathCauses>> deathCauses;
    engine::AssetRef<DataJenazah_Identity> identity;
};

}  // namespace TamrokCode
