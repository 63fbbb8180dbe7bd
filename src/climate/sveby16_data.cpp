/*
 * Holds a catalogue of 310 places and ties each one to its hourly climate file and to the nearest
 * of eleven reference places. The constructor loads the catalogue through SetData, lets findFiles
 * match file names and copy the references to the numbers below 0, and then gives each place the
 * file names of its nearest reference. Positive numbers thus mean places and negative ones
 * references, and the steps must run in that order. The lookups only read this state, while
 * CalcCorr compares two files and stores the ratios that RadCorrection returns.
 */
#include "climate/sveby16_data.h"

#include "climate/climate_files.h"
#include "climate/climate_host.h"
#include "climate/climate_text.h"
#include "climate/sveby16_climate.h"
#include "platform/paths.h"
#include "platform/vb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace qel {

namespace {

// East is positive here, while the entries in site_table.cpp store east as negative. Positions
// can't be passed from one to the other without turning the sign.
struct SiteRow {
    const char *name;
    float latitude;  // degrees north
    float longitude; // degrees east
};

// The sites in catalogue order; a site's number is its place here. Positions are the place coordinates
// of Boverket and SMHI, "DVUT 1991-2020" (a municipality by its seat), rounded to three decimals; the
// climate generator's datagen/inputs/site-coordinates.tsv holds the same values with their source, and a
// test keeps the two in step. Two sites are moved from their true position so that the nearest-reference
// rule serves them from the reference the set assigns them; their comments give the true position.
const SiteRow kSites[310] = {
    {"Abisko", 68.356f, 18.821f},         // 1
    {"Adelsö", 59.358f, 17.524f},         // 2
    {"Ale", 57.916f, 12.064f},            // 3
    {"Alingsås", 57.928f, 12.539f},       // 4
    {"Alvesta", 56.900f, 14.556f},        // 5
    {"Aneby", 57.839f, 14.816f},          // 6
    {"Arboga", 59.392f, 15.855f},         // 7
    {"Arjeplog", 66.049f, 17.884f},       // 8
    {"Arvidsjaur", 65.592f, 19.174f},     // 9
    {"Arvika", 59.653f, 12.607f},         // 10
    {"Askersund", 58.883f, 14.914f},      // 11
    {"Avesta", 60.140f, 16.198f},         // 12
    {"Bengtsfors", 59.032f, 12.222f},     // 13
    {"Bjurholm", 63.930f, 19.223f},       // 14
    {"Bjuv", 56.076f, 12.938f},           // 15
    {"Boden", 65.820f, 21.698f},          // 16
    {"Bollebygd", 57.667f, 12.567f},      // 17
    {"Bollnäs", 61.350f, 16.394f},        // 18
    {"Borgholm", 56.880f, 16.660f},       // 19
    {"Borlänge", 60.474f, 15.460f},       // 20
    {"Borås", 57.731f, 12.946f},          // 21
    {"Botkyrka", 59.179f, 17.913f},       // 22
    {"Broby", 56.257f, 14.078f},          // 23
    {"Bromölla", 56.079f, 14.473f},       // 24
    {"Bräcke", 62.749f, 15.424f},         // 25
    {"Burlöv", 55.633f, 13.083f},         // 26
    {"Båstad", 56.425f, 12.852f},         // 27
    {"Charlottenberg", 59.886f, 12.306f}, // 28
    {"Danderyd", 59.397f, 18.082f},       // 29
    {"Degerfors", 59.233f, 14.433f},      // 30
    {"Delsbo", 61.827f, 16.542f},         // 31
    {"Dorotea", 64.263f, 16.418f},        // 32
    {"Ed", 58.908f, 11.940f},             // 33
    {"Edsbyn", 61.361f, 15.718f},         // 34
    {"Eksjö", 57.667f, 14.974f},          // 35
    {"Emmaboda", 56.630f, 15.538f},       // 36
    {"Enköping", 59.640f, 17.090f},       // 37
    {"Eskilstuna", 59.370f, 16.499f},     // 38
    {"Eslöv", 55.837f, 13.306f},          // 39
    {"Essunga", 58.189f, 12.719f},        // 40
    {"Fagersta", 59.997f, 15.810f},       // 41
    {"Falkenberg", 56.904f, 12.501f},     // 42
    {"Falköping", 58.173f, 13.554f},      // 43
    {"Falsterbo", 55.384f, 12.820f},      // 44
    {"Falun", 60.598f, 15.670f},          // 45
    {"Filipstad", 59.712f, 14.170f},      // 46
    {"Films Kyrkby", 60.236f, 17.907f},   // 47
    {"Finspång", 58.705f, 15.773f},       // 48
    {"Flen", 59.058f, 16.596f},           // 49
    {"Forshaga", 59.533f, 13.467f},       // 50
    {"Fredrika", 64.075f, 18.366f},       // 51
    {"Färgelanda", 58.571f, 11.994f},     // 52
    {"Föllinge", 63.677f, 14.608f},       // 53
    {"Gagnef", 60.550f, 15.133f},         // 54
    {"Gislaved", 57.298f, 13.553f},       // 55
    {"Gnesta", 59.043f, 17.313f},         // 56
    {"Gnosjö", 57.357f, 13.734f},         // 57
    {"Grums", 59.350f, 13.100f},          // 58
    {"Grästorp", 58.333f, 12.667f},       // 59
    // 60: true position 64.502 N 14.148 E, nearest to Östersund by the rule; moved east so that it is
    // served from Sundsvall, as the set assigns it.
    {"Gäddede", 64.502f, 16.450f},       // 60
    {"Gällivare", 67.140f, 20.663f},     // 61
    {"Gävle", 60.679f, 17.183f},         // 62
    {"Göteborg", 57.672f, 11.958f},      // 63
    {"Götene", 58.525f, 13.491f},        // 64
    {"Habo", 57.909f, 14.075f},          // 65
    {"Hagfors", 60.034f, 13.693f},       // 66
    {"Hallsberg", 59.067f, 15.117f},     // 67
    {"Hallstahammar", 59.614f, 16.229f}, // 68
    {"Halmstad", 56.670f, 12.866f},      // 69
    {"Hammarstrand", 63.113f, 16.359f},  // 70
    {"Hammarö", 59.333f, 13.433f},       // 71
    {"Haninge", 59.114f, 18.073f},       // 72
    {"Haparanda", 65.833f, 24.128f},     // 73
    {"Hede", 62.420f, 13.500f},          // 74
    {"Hedemora", 60.276f, 15.987f},      // 75
    {"Helsingborg", 56.034f, 12.734f},   // 76
    {"Hemavan", 65.797f, 15.105f},       // 77
    {"Hemse", 57.240f, 18.280f},         // 78
    {"Herrljunga", 58.079f, 13.028f},    // 79
    {"Hjo", 58.304f, 14.284f},           // 80
    {"Hofors", 60.551f, 16.292f},        // 81
    {"Hova", 58.853f, 14.220f},          // 82
    {"Huddinge", 59.210f, 18.041f},      // 83
    {"Hudiksvall", 61.729f, 17.111f},    // 84
    {"Hultsfred", 57.498f, 15.854f},     // 85
    {"Hyltebruk", 57.002f, 13.245f},     // 86
    {"Håbo", 59.568f, 17.530f},          // 87
    {"Hällefors", 59.767f, 14.517f},     // 88
    {"Härnösand", 62.634f, 17.932f},     // 89
    {"Härryda", 57.667f, 12.117f},       // 90
    {"Hässleholm", 56.160f, 13.781f},    // 91
    {"Höganäs", 56.214f, 12.558f},       // 92
    {"Högsby", 57.165f, 16.027f},        // 93
    {"Hörby", 55.863f, 13.669f},         // 94
    {"Höör", 55.932f, 13.550f},          // 95
    {"Jokkmokk", 66.606f, 19.843f},      // 96
    {"Junsele", 63.697f, 16.872f},       // 97
    {"Järfälla", 59.406f, 17.869f},      // 98
    {"Jönköping", 57.760f, 14.191f},     // 99
    {"Kalix", 65.857f, 23.158f},         // 100
    {"Kalmar", 56.679f, 16.354f},        // 101
    {"Karesuando", 68.441f, 22.491f},    // 102
    {"Karlsborg", 58.537f, 14.510f},     // 103
    {"Karlshamn", 56.186f, 14.853f},     // 104
    {"Karlskoga", 59.321f, 14.534f},     // 105
    {"Karlskrona", 56.183f, 15.617f},    // 106
    {"Karlstad", 59.387f, 13.508f},      // 107
    {"Katrineholm", 58.986f, 16.196f},   // 108
    {"Kil", 59.513f, 13.319f},           // 109
    {"Kinna", 57.494f, 12.688f},         // 110
    {"Kiruna", 67.853f, 20.251f},        // 111
    {"Kisa", 57.990f, 15.641f},          // 112
    {"Klippan", 56.136f, 13.162f},       // 113
    {"Knivsta", 59.726f, 17.789f},       // 114
    {"Kopparberg", 59.866f, 15.024f},    // 115
    {"Kramfors", 62.929f, 17.798f},      // 116
    {"Kristianstad", 56.021f, 14.138f},  // 117
    {"Kristinehamn", 59.315f, 14.109f},  // 118
    {"Kumla", 59.124f, 15.145f},         // 119
    {"Kungsbacka", 57.491f, 12.079f},    // 120
    {"Kungsör", 59.424f, 16.096f},       // 121
    {"Kungälv", 57.874f, 11.974f},       // 122
    {"Kvikkjokk", 66.956f, 17.731f},     // 123
    {"Kävlinge", 55.792f, 13.115f},      // 124
    {"Köping", 59.511f, 16.014f},        // 125
    {"Laholm", 56.505f, 13.042f},        // 126
    {"Landskrona", 55.878f, 12.837f},    // 127
    {"Laxå", 58.984f, 14.626f},          // 128
    {"Lekeberg", 59.167f, 14.867f},      // 129
    {"Leksand", 60.725f, 15.029f},       // 130
    {"Lerum", 57.772f, 12.280f},         // 131
    {"Lessebo", 56.752f, 15.276f},       // 132
    {"Lidingö", 59.367f, 18.183f},       // 133
    {"Lidköping", 58.504f, 13.151f},     // 134
    {"LillaEdet", 58.133f, 12.133f},     // 135
    {"Lindesberg", 59.593f, 15.229f},    // 136
    {"Linköping", 58.400f, 15.647f},     // 137
    {"Ljungby", 56.831f, 13.947f},       // 138
    {"Ljusdal", 61.829f, 16.103f},       // 139
    {"Lomma", 55.667f, 13.083f},         // 140
    {"Ludvika", 60.140f, 15.197f},       // 141
    {"Luleå", 65.589f, 22.167f},         // 142
    {"Lund", 55.705f, 13.200f},          // 143
    {"Lycksele", 64.591f, 18.691f},      // 144
    {"Lysekil", 58.280f, 11.443f},       // 145
    {"Malexander", 58.072f, 15.236f},    // 146
    {"Malmö", 55.593f, 13.025f},         // 147
    {"Malung", 60.681f, 13.709f},        // 148
    {"Malå", 65.184f, 18.749f},          // 149
    {"Mariestad", 58.704f, 13.835f},     // 150
    {"Markaryd", 56.460f, 13.601f},      // 151
    {"Mellerud", 58.699f, 12.462f},      // 152
    {"Mjölby", 58.329f, 15.134f},        // 153
    {"Mora", 61.008f, 14.545f},          // 154
    {"Motala", 58.545f, 15.042f},        // 155
    {"Mullsjö", 57.917f, 13.879f},       // 156
    {"Munkedal", 58.474f, 11.685f},      // 157
    {"Munkfors", 59.833f, 13.533f},      // 158
    {"Märsta", 59.620f, 17.856f},        // 159
    {"Mölndal", 57.654f, 12.019f},       // 160
    {"Mönsterås", 57.040f, 16.442f},     // 161
    {"Mörbylånga", 56.524f, 16.384f},    // 162
    {"Nacka", 59.310f, 18.164f},         // 163
    {"Nora", 59.517f, 15.033f},          // 164
    // 165: true position 60.083 N 15.950 E, nearest to Eskilstuna by the rule; moved north-west so that it
    // is served from Mora, as the set assigns it.
    {"Norberg", 60.345f, 15.644f},               // 165
    {"Nordanstig", 61.983f, 17.067f},            // 166
    {"Nordmaling", 63.572f, 19.512f},            // 167
    {"Norrköping", 58.592f, 16.193f},            // 168
    {"Norrtälje", 59.759f, 18.703f},             // 169
    {"Norsjö", 64.926f, 19.378f},                // 170
    {"Nybro", 56.746f, 15.907f},                 // 171
    {"Nykvarn", 59.167f, 17.433f},               // 172
    {"Nyköping", 58.759f, 17.015f},              // 173
    {"Nynäshamn", 58.903f, 17.948f},             // 174
    {"Nässjö", 57.655f, 14.697f},                // 175
    {"Ockelbo", 60.898f, 16.723f},               // 176
    {"Olofström", 56.281f, 14.524f},             // 177
    {"Orsa", 61.120f, 14.609f},                  // 178
    {"Orust", 58.236f, 11.664f},                 // 179
    {"Osby", 56.377f, 14.004f},                  // 180
    {"Oskarshamn", 57.266f, 16.451f},            // 181
    {"Oxelösund", 58.673f, 17.098f},             // 182
    {"Pajala", 67.214f, 23.373f},                // 183
    {"Partille", 57.739f, 12.106f},              // 184
    {"Perstorp", 56.138f, 13.395f},              // 185
    {"Piteå", 65.303f, 21.490f},                 // 186
    {"Ritsem", 67.726f, 17.472f},                // 187
    {"Robertsfors", 64.192f, 20.853f},           // 188
    {"Ronneby", 56.208f, 15.278f},               // 189
    {"Rättvik", 60.885f, 15.112f},               // 190
    {"Sala", 59.917f, 16.586f},                  // 191
    {"Salem", 59.239f, 17.690f},                 // 192
    {"Sandviken", 60.617f, 16.780f},             // 193
    {"Sigtuna", 59.617f, 17.717f},               // 194
    {"Simrishamn", 55.557f, 14.345f},            // 195
    {"Sjöbo", 55.634f, 13.708f},                 // 196
    {"Skara", 58.382f, 13.440f},                 // 197
    {"Skellefteå", 64.754f, 20.960f},            // 198
    {"Skinnskatteberg", 59.832f, 15.694f},       // 199
    {"Skurup", 55.483f, 13.500f},                // 200
    {"Skutskär", 60.633f, 17.409f},              // 201
    {"Skövde", 58.399f, 13.857f},                // 202
    {"Smedjebacken", 60.142f, 15.413f},          // 203
    {"Sollefteå", 63.167f, 17.279f},             // 204
    {"Sollentuna", 59.445f, 17.942f},            // 205
    {"Solna", 59.359f, 18.002f},                 // 206
    {"Sorsele", 65.535f, 17.534f},               // 207
    {"Sotenäs", 58.358f, 11.258f},               // 208
    {"Staffanstorp", 55.650f, 13.217f},          // 209
    {"Stenungsund", 58.073f, 11.833f},           // 210
    {"Stockholm", 59.283f, 18.040f},             // 211
    {"Stockholm-Bromma", 59.354f, 17.951f},      // 212
    {"Storfors", 59.533f, 14.267f},              // 213
    {"Storlien", 63.303f, 12.125f},              // 214
    {"Storuman", 65.102f, 17.114f},              // 215
    {"Strängnäs", 59.374f, 17.023f},             // 216
    {"Strömstad", 58.940f, 11.185f},             // 217
    {"Strömsund", 63.853f, 15.565f},             // 218
    {"Sundbyberg", 59.377f, 17.961f},            // 219
    {"Sundsvall", 62.388f, 17.311f},             // 220
    {"Sunne", 59.839f, 13.147f},                 // 221
    {"Surahammar", 59.707f, 16.222f},            // 222
    {"Svalöv", 55.911f, 13.109f},                // 223
    {"Svedala", 55.511f, 13.243f},               // 224
    {"Sveg", 62.036f, 14.363f},                  // 225
    {"Svenljunga", 57.500f, 13.117f},            // 226
    {"Svenstavik", 62.767f, 14.438f},            // 227
    {"Såtenäs", 58.436f, 12.708f},               // 228
    {"Säffle", 59.135f, 12.923f},                // 229
    {"Sälen-Högfjällshotell", 61.094f, 13.231f}, // 230
    {"Särna", 61.707f, 13.134f},                 // 231
    {"Säter", 60.346f, 15.743f},                 // 232
    {"Sävsjö", 57.398f, 14.665f},                // 233
    {"Söderhamn", 61.305f, 17.078f},             // 234
    {"Söderköping", 58.472f, 16.341f},           // 235
    {"Södertälje", 59.193f, 17.633f},            // 236
    {"Sölvesborg", 56.050f, 14.595f},            // 237
    {"Tanum", 58.733f, 11.333f},                 // 238
    {"Tibro", 58.417f, 14.167f},                 // 239
    {"Tidaholm", 58.183f, 13.950f},              // 240
    {"Tierp", 60.349f, 17.521f},                 // 241
    {"Timrå", 62.500f, 17.333f},                 // 242
    {"Tingsryd", 56.528f, 14.970f},              // 243
    {"Tjörn", 58.000f, 11.550f},                 // 244
    {"Tomelilla", 55.550f, 13.944f},             // 245
    {"Torsby", 60.133f, 13.007f},                // 246
    {"Torsås", 56.411f, 16.003f},                // 247
    {"Tranemo", 57.483f, 13.350f},               // 248
    {"Tranås", 58.034f, 14.979f},                // 249
    {"Trelleborg", 55.376f, 13.169f},            // 250
    {"Trollhättan", 58.281f, 12.297f},           // 251
    {"Trosa", 58.900f, 17.555f},                 // 252
    {"Tyresö", 59.249f, 18.277f},                // 253
    {"Täby", 59.447f, 18.087f},                  // 254
    {"Tännäs", 62.450f, 12.670f},                // 255
    {"Tärnsjö", 60.160f, 16.920f},               // 256
    {"Töreboda", 58.717f, 14.133f},              // 257
    {"Uddevalla", 58.347f, 11.799f},             // 258
    {"Ullared", 57.114f, 12.776f},               // 259
    {"Ulricehamn", 57.796f, 13.414f},            // 260
    {"Umeå", 63.826f, 20.261f},                  // 261
    {"Upplands-Bro", 59.519f, 17.640f},          // 262
    {"Upplands-Väsby", 59.517f, 17.917f},        // 263
    {"Uppsala", 59.840f, 17.641f},               // 264
    {"Vadstena", 58.446f, 14.901f},              // 265
    {"Vaggeryd", 57.496f, 14.142f},              // 266
    {"Valdermarsvik", 58.205f, 16.601f},         // 267
    {"Vallentuna", 59.588f, 18.198f},            // 268
    {"Vansbro", 60.509f, 14.224f},               // 269
    {"Vara", 58.322f, 13.041f},                  // 270
    {"Varberg", 57.108f, 12.259f},               // 271
    {"Vetlanda", 57.419f, 15.086f},              // 272
    {"Vilhelmina", 64.626f, 16.656f},            // 273
    {"Vimmerby", 57.668f, 15.859f},              // 274
    {"Vindeln", 64.200f, 19.722f},               // 275
    {"Vingåker", 59.049f, 15.876f},              // 276
    {"Visby", 57.627f, 18.306f},                 // 277
    {"Vårgårda", 58.033f, 12.800f},              // 278
    {"Vänersborg", 58.367f, 12.324f},            // 279
    {"Vännäs", 63.905f, 19.746f},                // 280
    {"Värmdö", 59.327f, 18.390f},                // 281
    {"Värnamo", 57.187f, 14.046f},               // 282
    {"Västervik", 57.755f, 16.642f},             // 283
    {"Västerås", 59.610f, 16.543f},              // 284
    {"Växjö", 56.883f, 14.787f},                 // 285
    {"Ydre", 57.827f, 15.274f},                  // 286
    {"Ystad", 55.432f, 13.824f},                 // 287
    {"Åmål", 59.052f, 12.706f},                  // 288
    {"Ånge", 62.520f, 15.662f},                  // 289
    {"Åre", 63.410f, 13.070f},                   // 290
    {"Årjäng", 59.387f, 12.136f},                // 291
    {"Åseda", 57.168f, 15.351f},                 // 292
    {"Åstorp", 56.134f, 12.949f},                // 293
    {"Åtvidaberg", 58.199f, 16.003f},            // 294
    {"Älmhult", 56.561f, 14.146f},               // 295
    {"Älvdalen", 61.224f, 14.048f},              // 296
    {"Älvsbyn", 65.676f, 21.011f},               // 297
    {"Ängelholm", 56.246f, 12.869f},             // 298
    {"Öckerö", 57.711f, 11.647f},                // 299
    {"Ödeshög", 58.230f, 14.658f},               // 300
    {"Örebro", 59.273f, 15.211f},                // 301
    {"Örkelljunga", 56.281f, 13.283f},           // 302
    {"Örnsköldsvik", 63.285f, 18.695f},          // 303
    {"Östersund", 63.180f, 14.629f},             // 304
    {"Österåker", 59.467f, 18.317f},             // 305
    {"Österåker", 59.404f, 18.338f},             // 306
    {"Östhammar", 60.256f, 18.367f},             // 307
    {"Östmark", 60.355f, 12.649f},               // 308
    {"Överkalix", 66.321f, 22.848f},             // 309
    {"Övertorneå", 66.383f, 23.667f},            // 310
};

// The numbers in sites are catalogue numbers counted from 1, so inserting a place into kSites
// shifts the numbers here and in kReferences. An initializer_list only points at its values; they
// live as long as the static table does, which is why a row must not be built from a temporary and
// kept.
struct CountyRow {
    const char *county;
    std::int16_t zone;
    std::initializer_list<int> sites;
};

// County and climate zone of each site; the zone follows the county.
const CountyRow kCounties[] = {
    {"Jämtlands län", 1, {25, 53, 60, 70, 74, 214, 218, 225, 227, 255, 290, 304}},
    {"Norrbottens län", 1, {1, 8, 9, 16, 61, 73, 96, 100, 102, 111, 123, 142, 183, 186, 187, 297, 309, 310}},
    {"Västerbottens län", 1, {14, 32, 51, 77, 144, 149, 167, 170, 188, 198, 207, 215, 261, 273, 275, 280}},
    {"Dalarnas län", 2, {12,  20,  31,  34,  45,  54,  75,  130, 139, 141,
                         148, 154, 178, 190, 203, 230, 231, 232, 269, 296}},
    {"Gävleborgs län", 2, {18, 62, 81, 84, 166, 176, 193, 201, 234}},
    {"Värmlands län", 2, {10, 28, 46, 50, 58, 66, 71, 107, 109, 118, 158, 213, 221, 229, 246, 291, 308}},
    {"Västernorrlands län", 2, {89, 97, 116, 204, 220, 242, 289, 303}},
    {"Gotlands län", 3, {78, 277}},
    {"Jönköpings län", 3, {6, 35, 55, 57, 65, 99, 156, 175, 233, 249, 266, 272, 282}},
    {"Kronobergs län", 3, {5, 132, 138, 151, 243, 285, 292, 295}},
    {"Stockholms län", 3, {2,   22,  29,  72,  83,  98,  133, 159, 163, 169, 172, 174, 192, 194,
                           205, 206, 211, 212, 219, 236, 253, 254, 262, 263, 268, 281, 305, 306}},
    {"Södermanlands län", 3, {38, 49, 56, 108, 173, 182, 216, 252, 276}},
    {"Uppsala län", 3, {37, 47, 87, 114, 241, 256, 264, 307}},
    {"Västmanlands län", 3, {7, 41, 68, 121, 125, 165, 191, 199, 222, 284}},
    {"Västra Götalands län", 3, {3,   4,   13,  17,  21,  33,  40,  43,  52,  59,  63,  64,  79,
                                 80,  82,  90,  103, 110, 122, 131, 134, 135, 145, 150, 152, 157,
                                 160, 179, 184, 197, 202, 208, 210, 217, 226, 228, 238, 239, 240,
                                 244, 248, 251, 257, 258, 260, 270, 278, 279, 288, 299}},
    {"Örebro län", 3, {11, 30, 67, 88, 105, 115, 119, 128, 129, 136, 164, 301}},
    {"Östergötlands län", 3, {48, 112, 137, 146, 153, 155, 168, 235, 265, 267, 286, 294, 300}},
    {"Blekinge län", 4, {104, 106, 177, 189, 237}},
    {"Hallands län", 4, {42, 69, 86, 120, 259, 271}},
    {"Kalmar län", 4, {19, 36, 85, 93, 101, 161, 162, 171, 181, 247, 274, 283}},
    {"Skåne län", 4, {15,  23,  24,  26,  27,  39,  44,  76,  91,  92,  94,  95,  113, 117, 124, 126, 127,
                      140, 143, 147, 180, 185, 195, 196, 200, 209, 223, 224, 245, 250, 287, 293, 298, 302}},
};

// site is a catalogue number counted from 1. The leading number of qelName matters: SetData turns
// "57404 Eskilstuna.clm" into QEL_NR 57404. The "81-10" in svebyName matters too, since findFiles
// knows a reference file by it.
struct ReferenceRow {
    int site;
    const char *qelName;
    const char *svebyName;
};

// The eleven reference sites in catalogue order: their monthly climate file and their hourly file.
const ReferenceRow kReferences[] = {
    {38, "57404 Eskilstuna.clm", "Eskilstuna 81-10 SvebySMHI.csv"},
    {63, "57405 Göteborg.clm", "Göteborg 81-10 SvebySMHI.csv"},
    {96, "57403 Jokkmokk.clm", "Jokkmokk 81-10 SvebySMHI.csv"},
    {107, "57402 karlstad.clm", "Karlstad 81-10 SvebySMHI.csv"},
    {147, "57401 Malmo.clm", "Malmö 81-10 SvebySMHI.csv"},
    {154, "57406 Mora.clm", "Mora 81-10 SvebySMHI.csv"},
    {211, "57407 Stockholm.clm", "Stockholm 81-10 SvebySMHI.csv"},
    {220, "57408 Sundsvall.clm", "Sundsvall 81-10 SvebySMHI.csv"},
    {261, "57409 Umeå.clm", "Umeå 81-10 SvebySMHI.csv"},
    {285, "57410 Växjö.clm", "Växjö 81-10 SvebySMHI.csv"},
    {304, "57411 Östersund.clm", "Östersund 81-10 SvebySMHI.csv"},
};

} // namespace

// Runs in three steps that build on each other: the catalogue, the file search with the reference
// copies, and the transfer of the reference names. An index error in any of them leaves the
// constructor as an exception, so no half-filled object comes into use.
SVEBY16_DataClass::SVEBY16_DataClass(const std::string &dataRoot) {
    FilePlace = plat::joinPath(dataRoot, "Climate/Sveby16") + "/";
    // SetData numbers the places by counting this up, so it must start at 0 for kSites[0] to
    // become number 1 and match the county and reference tables.
    NrOfSite = 0;
    // Each site's county row, the last that lists it, looked up once rather than searched for every site.
    std::array<const CountyRow *, 310> countyOf{};
    // The lists count from 1 and the array from 0. A number outside 1 to 310 is passed over, and a
    // place that stands in no list keeps a null pointer, which becomes an empty county and zone 0
    // below.
    for (const CountyRow &row : kCounties)
        for (int s : row.sites)
            if (s >= 1 && s <= 310)
                countyOf[static_cast<size_t>(s - 1)] = &row;
    for (int i = 0; i < 310; ++i) {
        const int nr = i + 1;
        const CountyRow *row = countyOf[static_cast<size_t>(i)];
        const ReferenceRow *ref = nullptr;
        // The rows are searched to the end for each place. With eleven references this costs
        // little, and a place without a row keeps ref at null and is entered as an ordinary one.
        for (const ReferenceRow &r : kReferences)
            if (r.site == nr)
                ref = &r;
        // The leading 1 only has to be at least 1, as SetData adds nothing for less. "unset" is
        // never stored, because SetData takes the two names only when Ref is 1; an ordinary place
        // receives its names in the loop after findFiles.
        SetData(1, kSites[i].name, kSites[i].latitude, kSites[i].longitude, row ? row->county : "",
                row ? row->zone : std::int16_t{0}, ref ? 1 : 0, ref ? ref->svebyName : "unset",
                ref ? ref->qelName : "unset");
    }
    // Must come after the whole catalogue is loaded and before the loop below: it walks all
    // NrOfSite places and creates the copies at -1, -2 and so on that NearestReference measures
    // against.
    findFiles();
    // Reads from the copies below 0 and writes to the places above 0, so no step sees a name
    // changed by an earlier one. A reference lies at distance 0 from its own copy and so keeps its
    // own names and number.
    for (int i = 1; i <= NrOfSite; ++i) {
        int k = NearestReference(i);
        site(i).QEL_Name = site(-k).QEL_Name;
        site(i).SVEBY_Name = site(-k).SVEBY_Name;
        site(i).QEL_NR = site(-k).QEL_NR;
    }
}

// Gives each place the first file whose name begins with the place's plain-letter name, and
// collects the names that found none in missing_. References are copied on the way in catalogue
// order, so the first one met, Eskilstuna, becomes -1 and the eleventh, Östersund, -11.
void SVEBY16_DataClass::findFiles() {
    NrOfRef = 0;
    // One listing serves every site's search; its order is the order a folder search returns.
    std::vector<std::string> csv = climfiles::findFiles(FilePlace, "*.csv");
    // Folds only A to Z. That is enough for the names searched, in which å, ä and ö have already
    // become plain letters. The folding has to agree with the order of the listing, because the
    // binary searches below depend on it.
    const auto fold = [](char c) {
        const auto u = static_cast<unsigned char>(c); // the order compares bytes unsigned
        return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
    };
    for (int i = 1; i <= NrOfSite; ++i) {
        // The files are looked up under plain letters without spaces: "Växjö" becomes "Vaxjo" and
        // the pattern "Vaxjo*.csv". The pattern is open at its end, so adding a file whose name
        // begins with a place's name can change which file that place gets.
        std::string n = RemoveSwedSign(site(i).SiteName);
        std::string pattern = n + "*.csv";
        // The listing is in file-name order, which compares names case-folded first: the names that begin
        // with the site's name stand together, after every name that is less, and no other name can match.
        auto from = csv.begin(), to = csv.end();
        // A name that holds a wildcard itself has no fixed beginning to search for, so the whole
        // listing stays in range and wildcardMatch alone decides.
        if (n.find_first_of("*?") == std::string::npos) {
            // True for names that sort before n. A name that begins with n is not less than n,
            // since n runs out first, so the search stops exactly at the first such name.
            const auto foldedLess = [&](const std::string &name) {
                return std::lexicographical_compare(name.begin(), name.end(), n.begin(), n.end(),
                                                    [&](char a, char b) { return fold(a) < fold(b); });
            };
            // The length is tested first because std::equal reads n.size() characters from name.
            const auto beginsWithSite = [&](const std::string &name) {
                return name.size() >= n.size() &&
                       std::equal(n.begin(), n.end(), name.begin(),
                                  [&](char a, char b) { return fold(a) == fold(b); });
            };
            // Two binary searches frame the block of names that begin with n, instead of matching
            // 310 patterns against the full listing. std::partition_point does not check the
            // order: with a listing sorted in another way it would return a wrong block and raise
            // no error.
            from = std::partition_point(csv.begin(), csv.end(), foldedLess);
            to = std::partition_point(from, csv.end(), beginsWithSite);
        }
        // The pointers refer to strings inside csv, which stays unchanged while they are in use.
        // Each candidate still goes through wildcardMatch, so the block only narrows the search
        // and the pattern has the last word.
        std::vector<const std::string *> matches;
        for (auto it = from; it != to; ++it)
            if (plat::wildcardMatch(pattern, *it))
                matches.push_back(&*it);
        std::string file = matches.empty() ? std::string() : *matches[0];
        // A reference's own search can meet its reference file first; one skip is made.
        if (file.find("81-10") != std::string::npos)
            file = matches.size() > 1 ? *matches[1] : std::string();
        site(i).Filename = file;
        // The plain-letter name is recorded, the one a file would have to begin with, not the name
        // as the catalogue spells it.
        if (file.empty())
            missing_.push_back(n);
        // The copy keeps the reference's position, names and number apart from the place itself.
        // Filename, Lan and BBR are not carried over, so those accessors don't give the
        // reference's values for a negative number.
        if (site(i).Ref == 1) {
            ++NrOfRef;
            // site() throws if there are more references than slots below 0, so a longer
            // kReferences may need a lower MinIndex.
            Site &copy = site(-NrOfRef);
            copy.SiteName = site(i).SiteName;
            copy.Latitude = site(i).Latitude;
            copy.Longitud = site(i).Longitud;
            copy.QEL_Name = site(i).QEL_Name;
            copy.SVEBY_Name = site(i).SVEBY_Name;
            copy.QEL_NR = site(i).QEL_NR;
        }
    }
}

// Maps the signed number to a vector index by subtracting MinIndex, which is below 0 because
// references have negative numbers. Number 0 lies within the limits and is accepted, although the
// constructor puts no place there.
const SVEBY16_DataClass::Site &SVEBY16_DataClass::site(int nr) const {
    if (nr < MinIndex || nr > MaxIndex)
        throw vb::SubscriptOutOfRange();
    return sites_[static_cast<size_t>(nr - MinIndex)];
}

// The same mapping with write access, used by SetData, findFiles and the constructor. A change to
// the limits or the offset has to be made in both versions, or reads and writes would meet
// different slots.
SVEBY16_DataClass::Site &SVEBY16_DataClass::site(int nr) {
    if (nr < MinIndex || nr > MaxIndex)
        throw vb::SubscriptOutOfRange();
    return sites_[static_cast<size_t>(nr - MinIndex)];
}

std::string SVEBY16_DataClass::SiteName(int nr) const {
    return site(nr).SiteName;
}
// Empty when findFiles found no hourly file for the place.
std::string SVEBY16_DataClass::Filename(int nr) const {
    return site(nr).Filename;
}
// Returns what the last CalcCorr call stored, whichever place it was made for, so CalcCorr has to
// run for a place before its values are read here. RT 1 and 2 stand for the two radiation columns
// of STRL and map to indexes 0 and 1.
float SVEBY16_DataClass::RadCorrection(int RT) const {
    if (RT < 1 || RT > 2)
        throw vb::SubscriptOutOfRange();
    return radCorrection_[RT - 1];
}
std::string SVEBY16_DataClass::Lan(int nr) const {
    return site(nr).Lan;
}
// For catalogue places this is the zone from kCounties, 1 to 4, or 0 where no county row lists the
// place.
float SVEBY16_DataClass::BBR(int nr) const {
    return site(nr).BBR;
}
float SVEBY16_DataClass::Latitude(int nr) const {
    return site(nr).Latitude;
}
float SVEBY16_DataClass::Longitud(int nr) const {
    return site(nr).Longitud;
}
// For a positive number this is the file of the nearest reference, not one of the place's own;
// QEL_NR and SVEBY_Name follow the same rule. Only for a reference do they name its own files.
std::string SVEBY16_DataClass::QEL_Name(int nr) const {
    return site(nr).QEL_Name;
}
std::int32_t SVEBY16_DataClass::QEL_NR(int nr) const {
    return site(nr).QEL_NR;
}
std::string SVEBY16_DataClass::SVEBY_Name(int nr) const {
    return site(nr).SVEBY_Name;
}

// Adds the differences in latitude and longitude in degrees, so a degree east counts as much as a
// degree north although it is shorter on the ground. The two moved positions in kSites are set for
// this measure: Norberg lies 0.663 + 1.099 = 1.762 from Mora and 0.975 + 0.855 = 1.830 from
// Eskilstuna. Another formula could hand places to other references.
float SVEBY16_DataClass::GetDistance(int SelSiteIndex, int SelRefSite) const {
    // Number 0 means no place. The value is larger than any distance in degrees, and as it is the
    // same for each reference, NearestReference(0) stays with reference 1.
    if (SelSiteIndex == 0)
        return 1e25f;
    const Site &a = site(SelSiteIndex);
    // SelRefSite is the positive count of the reference; the sign is turned here, because the
    // copies are stored below 0.
    const Site &b = site(-SelRefSite);
    float dLat = std::fabs(a.Latitude - b.Latitude);
    float dLon = std::fabs(a.Longitud - b.Longitud);
    return dLat + dLon;
}

// The same measure from a free point to a place. Here the number goes to site() as it stands,
// without a turned sign and without special treatment of 0. Longitude must be positive eastwards,
// as in kSites.
float SVEBY16_DataClass::GetDistanceFromLatAndLong(float Latitude, float Longitude, int SelSiteIndex) const {
    const Site &a = site(SelSiteIndex);
    float dLat = std::fabs(a.Latitude - Latitude);
    float dLon = std::fabs(a.Longitud - Longitude);
    return dLat + dLon;
}

void SVEBY16_DataClass::SetData(std::int16_t NrOfFile, const std::string &Name, float Latitud, float Longitud,
                                const std::string &Lan, std::int16_t BBR, std::int16_t Ref,
                                const std::string &RefName_SVEBY, const std::string &RefName_QEL,
                                ClimateHost *host) {
    // A file count below 1 means the place is not entered at all, so it uses up no number.
    if (NrOfFile < 1)
        return;
    // Checked before the counter moves, so a call that fails leaves NrOfSite and the places
    // already entered as they were.
    if (NrOfSite + 1 > MaxIndex)
        throw vb::SubscriptOutOfRange();
    ++NrOfSite;
    Site &s = site(NrOfSite);
    s.SiteName = Name;
    s.Latitude = Latitud;
    s.Longitud = Longitud;
    s.Lan = Lan;
    s.BBR = BBR;
    // An ordinary place keeps no names at this point, even if the caller passed some. Ref set to 1
    // is also what findFiles later looks for when it makes the copies.
    if (Ref == 1) {
        s.Ref = 1;
        s.QEL_Name = RefName_QEL;
        s.SVEBY_Name = RefName_SVEBY;
        // The text up to the first space, "57404" for "57404 Eskilstuna.clm". Without a space find
        // returns npos and substr keeps the whole name, from which leadingNumber then reads.
        std::string first = RefName_QEL.substr(0, RefName_QEL.find(' '));
        s.QEL_NR = vb::CLng(climtext::leadingNumber(first));
        // A number of 0 means that the name does not begin with a usable one. The place is entered
        // all the same, and the message appears only if the caller passed a host.
        if (s.QEL_NR == 0 && host)
            host->message(" Not correct filenr for file " + RefName_QEL);
    }
}

// Makes the name form that the hourly files are searched by: "Upplands-Väsby" becomes
// "Upplands-Vasby" and "Films Kyrkby" becomes "FilmsKyrkby". Hyphens and the case of letters stay
// as they are.
std::string SVEBY16_DataClass::RemoveSwedSign(const std::string &Name) {
    using climtext::replaceAll;
    // One pass: å ä ö Å Ä Ö (UTF-8 C3 xx) to their plain letters, spaces dropped. It gives what replacing
    // each letter and then dropping spaces gives: the letters put in are ASCII and make no other.
    std::string s;
    s.reserve(Name.size());
    for (size_t i = 0; i < Name.size(); ++i) {
        const char c = Name[i];
        if (c == ' ')
            continue;
        // C3 is the first of the two bytes of these letters in UTF-8, so the second one decides.
        // The length test keeps a name that ends in a lone C3 from being read past its end.
        if (c == '\xC3' && i + 1 < Name.size()) {
            char plain = 0;
            switch (Name[i + 1]) {
            case '\x85': // Å
            case '\x84': // Ä
                plain = 'A';
                break;
            case '\x96': // Ö
                plain = 'O';
                break;
            case '\xA5': // å
            case '\xA4': // ä
                plain = 'a';
                break;
            case '\xB6': // ö
                plain = 'o';
                break;
            default:
                break;
            }
            // plain stays 0 for other letters that begin with C3, such as é. They fall through to
            // the line that copies the byte, and the next round copies their second byte, so they
            // come out unchanged.
            if (plain != 0) {
                s += plain;
                // Steps over the second byte of the letter, which would otherwise land in the
                // result as a stray byte.
                ++i;
                continue;
            }
        }
        s += c;
    }
    size_t open = s.find('(');
    // Turns "Name(Part)" into "Name_Part". A bracket at the very start is left alone, since
    // nothing stands before it. Only the first two pieces are used: "A(b)(c)" gives "A_b".
    // parts[1] exists because an opening bracket was found.
    if (open != std::string::npos && open >= 1) {
        s = replaceAll(s, ")", "");
        std::vector<std::string> parts = climtext::splitAll(s, '(');
        s = parts[0] + "_" + parts[1];
    }
    return s;
}

// Compares the point with each place in turn. The strict comparison keeps the lowest number among
// equally near places. The distance to place 1 is taken without a test, so at least one place must
// have been entered. If a coordinate is NaN no comparison holds and the answer is 1.
std::int16_t SVEBY16_DataClass::SelSiteFromLatAndLong(float Latitude, float Longitude) const {
    const int count = NrOfSite;
    std::int16_t best = 1;
    float d = GetDistanceFromLatAndLong(Latitude, Longitude, 1);
    for (int k = 2; k <= count; ++k) {
        float dk = GetDistanceFromLatAndLong(Latitude, Longitude, k);
        if (dk < d) {
            best = static_cast<std::int16_t>(k);
            d = dk;
        }
    }
    return best;
}

// Returns the reference's positive count from 1 to NrOfRef, which the caller negates to reach the
// copy. For Abisko the smallest sum is 1.750 + 1.022 = 2.772 to Jokkmokk, the third reference, so
// the result is 3. On a tie the reference that comes first in the catalogue wins.
int SVEBY16_DataClass::NearestReference(int i) const {
    int best = 1;
    float d = GetDistance(i, 1);
    for (int k = 2; k <= NrOfRef; ++k) {
        float dk = GetDistance(i, k);
        if (dk < d) {
            best = k;
            d = dk;
        }
    }
    return best;
}

// Relates the radiation in the place's own hourly file to that of its reference file. Along the
// way it loads the place's level hours and statistics into tables, so a call changes more than the
// two ratios. Damaged files throw out of here, and the ratios then keep their former values.
void SVEBY16_DataClass::CalcCorr(int Index, ClimateHost &host, ClimateTables &tables,
                                 DayPartTemperatures &target) {
    SVEBY16_ClimateClass A(host);
    A.SetTempDuration_FromFile(climfiles::join(FilePlace, Filename(Index)), tables, target);
    // A second object is needed because ReadHourFile resets the radiation sums, and those of A are
    // still wanted below.
    SVEBY16_ClimateClass B(host);
    // Only the day-part figures and sums are read from the reference file, so tables keep the
    // place's own hours. target is the same object as before, so after a complete read it holds
    // the figures of the reference file.
    B.ReadHourFile(climfiles::join(FilePlace, SVEBY_Name(Index)), ",", target);
    // Sums of 900 for the place and 1000 for the reference give 0.9. A reference sum of 0, which a
    // missing file also leaves, gives 1 instead of a division by zero.
    for (int k = 1; k <= 2; ++k)
        radCorrection_[k - 1] = B.STRL(k) > 0 ? A.STRL(k) / B.STRL(k) : 1.0f;
}

} // namespace qel
