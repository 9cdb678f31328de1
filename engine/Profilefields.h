#pragma once
#include <cstdint>
#include <variant>
#include <vector>

#include "classlib/runtime/AnsiString.h"

// The settings of a profile kind as a table: each entry binds a key of the kind's
// section of the ".pf" file to a field of the profile, with the key's default. The
// table drives defaults, reading, writing, comparing and copying, so every kind lists
// its keys once, in file order.

// Whether an entry takes part in comparing and in copying profiles (bits). Every entry
// is read, written and defaulted; an entry left out of copies keeps its default there.
enum TFieldUse : uint8_t { fuStoredOnly = 0, fuCompared = 1, fuCopied = 2, fuFull = fuCompared | fuCopied };

// The values a number key takes, ends included unless `aboveLowest`.
struct TValueRange {
  double lowest;
  double highest;
  bool aboveLowest = false;
};

template <class T>
struct TFieldBinding {
  T* field;
  T fallback;
};

using TAnyFieldBinding = std::variant<TFieldBinding<int32_t>, TFieldBinding<uint8_t>, TFieldBinding<bool>,
                                      TFieldBinding<double>, TFieldBinding<AnsiString>>;

struct TProfileField {
  const char* key;
  TAnyFieldBinding binding;
  TFieldUse use;
  // For an index: how many values (0 to choices - 1) the encoder knows; 0 for any.
  int32_t choices = 0;
  // An index picks the encoder, its version or its container: a stored profile must give
  // it, and its default is only what a new profile starts with.
  bool required = false;
  // For an integer or a real: the values the encoder is given.
  TValueRange range{0.0, 0.0};
  // The earlier key whose value a missing or empty line takes in place of the default
  // (the VBR maximum follows the bit rate); null for the default.
  const char* defaultKey = nullptr;
};

class TProfileFields {
 public:
  // 32-bit integers. Every number of a profile, integer or real, is read by one rule: a
  // sign, then decimal digits or "0x" and hexadecimal digits (a real may have a fraction
  // after "." or "," and an exponent); anything else reads as the default and is a value
  // the encoder does not know. The encoder takes the values of `range`.
  TProfileFields& Integer(const char* key, int32_t& field, int32_t fallback, const TValueRange& range,
                          TFieldUse use = fuFull);
  // Codec, version and container indexes: read as integers, only the low 8 bits kept; the
  // encoder knows `choices` values, 0 to choices - 1. A stored profile must give them.
  TProfileFields& Index(const char* key, uint8_t& field, uint8_t fallback, int32_t choices, TFieldUse use = fuFull);
  // Switches: written 0 or 1, any nonzero integer reads as set.
  TProfileFields& Flag(const char* key, bool& field, bool fallback, TFieldUse use = fuFull);
  // Reals: written with "." whatever the locale, read by the rule of the numbers. The
  // encoder takes the values of `range`.
  TProfileFields& Real(const char* key, double& field, double fallback, const TValueRange& range,
                       TFieldUse use = fuFull);
  // Texts, stored as they are.
  TProfileFields& Text(const char* key, AnsiString& field, const char* fallback,
                       TFieldUse use = fuFull);
  // The entry bound last takes, where its line is missing or empty, the value read for
  // the earlier entry `key` (a new profile still starts with its own default).
  TProfileFields& DefaultingTo(const char* key);
  // The entry of `key`; null when the table has none.
  const TProfileField* Find(const char* key) const;

  const std::vector<TProfileField>& Entries() const { return entries_; }

  void SetDefaults() const;
  // True when every compared entry holds the same value in both tables; `other` lists
  // the same keys (a profile of the same kind).
  bool SameValues(const TProfileFields& other) const;
  // Copies every copied entry into `target` (a table of the same kind).
  void CopyTo(const TProfileFields& target) const;

 private:
  template <class T>
  TProfileFields& Bind(const char* key, T& field, T fallback, TFieldUse use);

  std::vector<TProfileField> entries_;
};

// The text an entry is written as, and the default's text (what a missing key reads as).
AnsiString FieldText(const TProfileField& entry);
AnsiString FieldDefaultText(const TProfileField& entry);
// Stores the value read for the entry; malformed numbers give the default.
void SetFieldFromText(const TProfileField& entry, const AnsiString& text);
// Whether the entry holds `text` as it is written: an empty text (the default), a number
// where one is asked for, an index the encoder knows.
bool FieldTakesText(const TProfileField& entry, const AnsiString& text);
// Whether the number the entry holds lies in its range (true for entries of no range).
bool FieldInRange(const TProfileField& entry);
// The entry's range as a reader is told it: "0 to 16384", "above 0 to 1000".
AnsiString FieldRangeText(const TProfileField& entry);
