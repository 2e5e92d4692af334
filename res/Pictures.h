// The ids of the built-in bitmaps and icons. The scripts in "skin" draw one picture for each name here, and the
// build fails when the two disagree. Button faces are light, for dark captions; in a mask white is transparent.
#pragma once

// Icons. The two row marks are opaque 24 x 24 tiles, so they suit an image list without a mask.
#define IDI_KAVRO 128
#define IDI_ROW_UNMARKED 239
#define IDI_ROW_MARKED 240

// Window backgrounds: a dark title strip for white text and the title buttons, over a light body for black text.
#define IDB_MAIN_BACKGROUND 130 // 1024 x 768; strip 33; dark under the menu and data-stream labels and the bottom row
#define IDB_TEXT_BACKGROUND 315 // 420 x 240; strip 28, with the emblem in its first 45 pixels
#define IDB_BRAND_PAGE_BACKGROUND 316 // 1024 x 768; strip 33; drawing right of x 490; dark from y 685
#define IDB_VERSION_PAGE_BACKGROUND 317 // laid out like the brand page
#define IDB_DTC_LOOKUP_BACKGROUND 318 // 760 x 420; strip 27, with the program's name in its first 120 pixels
#define IDB_SETTING_BACKGROUND 319 // 356 x 330; strip 28, with the emblem in its first 45 pixels
#define IDB_FORM_BACKGROUND 321 // 360 x 260; strip 26, empty, for a title label (vehicle and upgrade dialogs)

// The help window's title band, 30 high and dark; the middle piece stretches.
#define IDB_TITLE_LEFT 151
#define IDB_TITLE_MIDDLE 152
#define IDB_TITLE_RIGHT 153

// The plain skinned dialog's bottom edge, in the same three pieces.
#define IDB_EDGE_LEFT 154
#define IDB_EDGE_MIDDLE 155
#define IDB_EDGE_RIGHT 156

// Title buttons, 18 x 17 (minimize and the mask 18 x 12). They are drawn on the title strip's colour and belong on it.
// Maximize and restore each show the other's picture while pressed.
#define IDB_CLOSE 167
#define IDB_CLOSE_PRESSED 172
#define IDB_CLOSE_HOVER 171
#define IDB_MINIMIZE 166
#define IDB_MINIMIZE_PRESSED 173
#define IDB_MINIMIZE_HOVER 170
#define IDB_MAXIMIZE 221
#define IDB_MAXIMIZE_HOVER 223
#define IDB_RESTORE 222
#define IDB_RESTORE_HOVER 224
#define IDB_TITLE_BUTTON_MASK 184

// The push button of every dialog, 119 x 40.
#define IDB_PUSH 202
#define IDB_PUSH_PRESSED 205
#define IDB_PUSH_HOVER 201
#define IDB_PUSH_DISABLED 204
#define IDB_PUSH_MASK 203

// The bottom row of the start screen and the main window: a symbol in the left third, the caption beside it.
#define IDB_SOFTWARE_UPGRADE 248
#define IDB_SOFTWARE_UPGRADE_PRESSED 246
#define IDB_SOFTWARE_UPGRADE_HOVER 247
#define IDB_HARDWARE_UPGRADE 245
#define IDB_HARDWARE_UPGRADE_PRESSED 243
#define IDB_HARDWARE_UPGRADE_HOVER 244
#define IDB_USER 251
#define IDB_USER_PRESSED 249
#define IDB_USER_HOVER 250
#define IDB_HELP 254
#define IDB_HELP_PRESSED 252
#define IDB_HELP_HOVER 253
#define IDB_SETTING 257
#define IDB_SETTING_PRESSED 255
#define IDB_SETTING_HOVER 256
#define IDB_EXIT 260
#define IDB_EXIT_PRESSED 258
#define IDB_EXIT_HOVER 259
#define IDB_BOTTOM_MASK 242

// Main window: Menu1 to Menu9 and the bar buttons; ALL, CURR, HIS and CLR; L1 to L4.
#define IDB_MENU 299
#define IDB_MENU_PRESSED 297
#define IDB_MENU_HOVER 300
#define IDB_MENU_MASK 298
#define IDB_EXTRA 295
#define IDB_EXTRA_PRESSED 293
#define IDB_EXTRA_HOVER 296
#define IDB_EXTRA_MASK 294
#define IDB_SIDE 183
#define IDB_SIDE_PRESSED 180
#define IDB_SIDE_HOVER 181
#define IDB_SIDE_DISABLED 182
#define IDB_SIDE_MASK 179

// The menu panel's bottom row, the fixed button and Menu10: a symbol in the left third.
#define IDB_FIXED 305
#define IDB_FIXED_PRESSED 304
#define IDB_FIXED_HOVER 307
#define IDB_MENU10 309
#define IDB_MENU10_PRESSED 308
#define IDB_MENU10_HOVER 306
#define IDB_PANEL_ROW_MASK 303

// The tab strip, 30 wide: a tab at rest, selected, and following the selected one.
#define IDB_TAB_FIRST 192
#define IDB_TAB_FIRST_SELECTED 189
#define IDB_TAB_MIDDLE 200
#define IDB_TAB_MIDDLE_SELECTED 199
#define IDB_TAB_MIDDLE_FOLLOWING 195
#define IDB_TAB_LAST 197
#define IDB_TAB_LAST_SELECTED 196
#define IDB_TAB_LAST_FOLLOWING 198
#define IDB_TAB_BACKGROUND 165

// The meters, 226 x 92.
#define IDB_GAUGE_EMPTY 233
#define IDB_GAUGE_FULL 234

// A list row's check box; white is transparent.
#define IDB_UNCHECKED 312
#define IDB_CHECKED 313

// Start screen. Every button below takes this mask.
#define IDB_START_MASK 261

// Brand buttons: a symbol in the left third, the caption beside it. QUENTARA takes the pictures of SYM.
#define IDB_BRAND_SYM 264
#define IDB_BRAND_SYM_PRESSED 262
#define IDB_BRAND_SYM_HOVER 263
#define IDB_BRAND_YAMAHA 273
#define IDB_BRAND_YAMAHA_PRESSED 271
#define IDB_BRAND_YAMAHA_HOVER 272
#define IDB_BRAND_KYMCO 267
#define IDB_BRAND_KYMCO_PRESSED 265
#define IDB_BRAND_KYMCO_HOVER 266
#define IDB_BRAND_SUZUKI 270
#define IDB_BRAND_SUZUKI_PRESSED 268
#define IDB_BRAND_SUZUKI_HOVER 269
#define IDB_BRAND_PGO 276
#define IDB_BRAND_PGO_PRESSED 274
#define IDB_BRAND_PGO_HOVER 275

// Back buttons: the middle is free for the caption.
#define IDB_BACK_SYM 280
#define IDB_BACK_SYM_PRESSED 278
#define IDB_BACK_SYM_HOVER 279
#define IDB_BACK_YAMAHA 289
#define IDB_BACK_YAMAHA_PRESSED 287
#define IDB_BACK_YAMAHA_HOVER 288
#define IDB_BACK_KYMCO 283
#define IDB_BACK_KYMCO_PRESSED 281
#define IDB_BACK_KYMCO_HOVER 282
#define IDB_BACK_SUZUKI 286
#define IDB_BACK_SUZUKI_PRESSED 284
#define IDB_BACK_SUZUKI_HOVER 285
#define IDB_BACK_PGO 292
#define IDB_BACK_PGO_PRESSED 290
#define IDB_BACK_PGO_HOVER 291
#define IDB_BACK_PGO_EN 324
#define IDB_BACK_PGO_EN_PRESSED 322
#define IDB_BACK_PGO_EN_HOVER 323
#define IDB_BACK_QUENTARA 327
#define IDB_BACK_QUENTARA_PRESSED 325
#define IDB_BACK_QUENTARA_HOVER 326

// These carry their own label, in English or (HK) Traditional Chinese, so their captions must stay empty.
#define IDB_VERSION 341
#define IDB_VERSION_PRESSED 343
#define IDB_VERSION_HOVER 342
#define IDB_VERSION_HK 339
#define IDB_VERSION_HK_PRESSED 338
#define IDB_VERSION_HK_HOVER 340
#define IDB_DTC_LOOKUP 350
#define IDB_DTC_LOOKUP_PRESSED 351
#define IDB_DTC_LOOKUP_HOVER 352
#define IDB_DTC_LOOKUP_HK 355
#define IDB_DTC_LOOKUP_HK_PRESSED 353
#define IDB_DTC_LOOKUP_HK_HOVER 354
#define IDB_CONNECTOR 344
#define IDB_CONNECTOR_PRESSED 345
#define IDB_CONNECTOR_HOVER 346
#define IDB_CONNECTOR_HK 347
#define IDB_CONNECTOR_HK_PRESSED 348
#define IDB_CONNECTOR_HK_HOVER 349
