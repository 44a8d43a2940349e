/*
 * Holds the fixed lists and finds a city's label by plain indexing, with the id minus one as the
 * position. This works because the rows run from 1 to 94 without a gap, so their order is part of
 * the data. The labels are views of string literals, so a returned label stays valid for the whole
 * run.
 */
#include "constants/UIConstants.h"

namespace okey {

// Provinces in licence-plate order (the id is the plate code), then the countries.
const std::array<UIConstants::City, 94> UIConstants::CITIES = {
    City{"Adana", 1},       City{"Adıyaman", 2},       City{"Afyonkarahisar", 3}, City{"Ağrı", 4},
    City{"Amasya", 5},      City{"Ankara", 6},         City{"Antalya", 7},        City{"Artvin", 8},
    City{"Aydın", 9},       City{"Balıkesir", 10},     City{"Bilecik", 11},       City{"Bingöl", 12},
    City{"Bitlis", 13},     City{"Bolu", 14},          City{"Burdur", 15},        City{"Bursa", 16},
    City{"Çanakkale", 17},  City{"Çankırı", 18},       City{"Çorum", 19},         City{"Denizli", 20},
    City{"Diyarbakır", 21}, City{"Edirne", 22},        City{"Elazığ", 23},        City{"Erzincan", 24},
    City{"Erzurum", 25},    City{"Eskişehir", 26},     City{"Gaziantep", 27},     City{"Giresun", 28},
    City{"Gümüşhane", 29},  City{"Hakkari", 30},       City{"Hatay", 31},         City{"Isparta", 32},
    City{"Mersin", 33},     City{"İstanbul", 34},      City{"İzmir", 35},         City{"Kars", 36},
    City{"Kastamonu", 37},  City{"Kayseri", 38},       City{"Kırklareli", 39},    City{"Kırşehir", 40},
    City{"Kocaeli", 41},    City{"Konya", 42},         City{"Kütahya", 43},       City{"Malatya", 44},
    City{"Manisa", 45},     City{"Kahramanmaraş", 46}, City{"Mardin", 47},        City{"Muğla", 48},
    City{"Muş", 49},        City{"Nevşehir", 50},      City{"Niğde", 51},         City{"Ordu", 52},
    City{"Rize", 53},       City{"Sakarya", 54},       City{"Samsun", 55},        City{"Siirt", 56},
    City{"Sinop", 57},      City{"Sivas", 58},         City{"Tekirdağ", 59},      City{"Tokat", 60},
    City{"Trabzon", 61},    City{"Tunceli", 62},       City{"Şanlıurfa", 63},     City{"Uşak", 64},
    City{"Van", 65},        City{"Yozgat", 66},        City{"Zonguldak", 67},     City{"Aksaray", 68},
    City{"Bayburt", 69},    City{"Karaman", 70},       City{"Kırıkkale", 71},     City{"Batman", 72},
    City{"Şırnak", 73},     City{"Bartın", 74},        City{"Ardahan", 75},       City{"Iğdır", 76},
    City{"Yalova", 77},     City{"Karabük", 78},       City{"Kilis", 79},         City{"Osmaniye", 80},
    City{"Düzce", 81},      City{"Almanya", 82},       City{"Fransa", 83},        City{"Hollanda", 84},
    City{"İsviçre", 85},    City{"Belçika", 86},       City{"İngiltere", 87},     City{"Azerbaycan", 88},
    City{"K.K.T.C.", 89},   City{"Arnavutluk", 90},    City{"Bulgaristan", 91},   City{"Romanya", 92},
    City{"İtalya", 93},     City{"A.B.D.", 94},
};

// The size is fixed in the type: an eighth text does not compile, while leaving one out gives an
// empty last label. A message has no id, so only its text or its position tells it apart.
const std::array<UIConstants::Message, 7> UIConstants::PREDEFINED_MESSAGES = {
    Message{"Merhaba"}, Message{"Teşekkürler"}, Message{"Tebrikler"},    Message{"Evet"},
    Message{"Hayır"},   Message{"Rica ederim"}, Message{"Afiyet olsun"},
};

// An unknown id gives an empty optional, which leaves the caller to decide what to show. 34 reads
// index 33, İstanbul; 82 reads index 81, Almanya; 0 and 95 give none.
std::optional<std::string_view> UIConstants::cityLabel(int id) {
    // This must come before the subtraction: id 0 would become -1 and, cast to size_t, an index
    // far past the end. The size is cast to int to keep the comparison signed.
    if (id < 1 || id > static_cast<int>(CITIES.size())) return std::nullopt;
    // The row's own data field is not consulted, so a row out of place would yield a wrong label
    // with no error.
    return CITIES[static_cast<std::size_t>(id - 1)].label;
}

}  // namespace okey
