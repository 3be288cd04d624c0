#pragma once
// How each master table maps onto its record: one field definition per column, generated from
// the record's field list. Used by the importer, the checker and the asset loader alike.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/cell_parse.h"
#include "data/master_data.h"

namespace alpenglow {

// The table whose key an enumeration is: a field of that enumeration elsewhere refers to a record.
template <typename E>
constexpr const char* KeyTableOf() {
  if constexpr (std::is_same_v<E, Card::Type>) return "Card";
  else if constexpr (std::is_same_v<E, Gear::Type>) return "Gear";
  else if constexpr (std::is_same_v<E, HelpTextType>) return "Help";
  else if constexpr (std::is_same_v<E, Condition::Type>) return "Condition";
  else if constexpr (std::is_same_v<E, EnemyAttack::Type>) return "EnemyAtk";
  else if constexpr (std::is_same_v<E, AutoGearType>) return "AutoGear";
  else if constexpr (std::is_same_v<E, FontColorType>) return "Color";
  else return nullptr;
}

template <typename R>
struct FieldDef {
  const char* name = "";
  // Fills the field from a cell; returns "" or what is wrong.
  std::string (*parse)(R&, std::string_view) = nullptr;
  // The field as text: enumeration names, decimal numbers, TRUE/FALSE, strings as they are.
  std::string (*text)(const R&) = nullptr;
  const char* ref_table = nullptr;  // for enumeration fields that name a record of another table
  bool zero_is_none = false;        // the enumeration's first member means "none"
};

// One plain function per field and direction, the member given at compile time: several hundred
// fields compile far faster this way than as one std::function each.
template <typename R, typename T, T R::*Member>
std::string ParseField(R& r, std::string_view cell) {
  if constexpr (std::is_enum_v<T>) return ParseEnumCell(cell, r.*Member);
  else return ParseCell(cell, r.*Member);
}

template <typename R, typename T, T R::*Member>
std::string FieldText(const R& r) {
  if constexpr (std::is_enum_v<T>) return EnumName(r.*Member);
  else if constexpr (std::is_same_v<T, std::string>) return r.*Member;
  else if constexpr (std::is_same_v<T, bool>) return std::string(r.*Member ? "TRUE" : "FALSE");
  else return std::to_string(r.*Member);
}

template <typename R, typename T, T R::*Member>
FieldDef<R> MakeFieldDef(const char* name) {
  FieldDef<R> f;
  f.name = name;
  f.parse = &ParseField<R, T, Member>;
  f.text = &FieldText<R, T, Member>;
  if constexpr (std::is_enum_v<T>) {
    f.ref_table = KeyTableOf<T>();
    const std::string_view first = EnumInfo<T>::names[0];
    f.zero_is_none = first == "None" || first == "Empty";
  }
  return f;
}

template <typename R>
struct TableDef {
  const char* name;       // container field and file stem: "Card" → Card.csv
  const char* key;        // unique key column, nullptr when records may share values
  std::vector<FieldDef<R>> fields;
};

// Specialised for every record type in table_schema.cpp.
template <typename R>
const TableDef<R>& TableOf();

#define ALPENGLOW_DECLARE_TABLE_OF(Record, Table) template <> const TableDef<Record>& TableOf<Record>();
ALPENGLOW_MASTER_TABLES(ALPENGLOW_DECLARE_TABLE_OF)

// Names of every table in container order.
const std::vector<std::string>& MasterTableNames();
// The column names of a table, in record order (empty for an unknown table).
std::vector<std::string> MasterTableColumns(const std::string& table);

}  // namespace alpenglow
