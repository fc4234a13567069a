/* Resource ids of qiv.exe, shared by the resource script and the C++ code.
   Defines only, so windres can read it. */
#ifndef QIV_RESOURCE_IDS_H
#define QIV_RESOURCE_IDS_H

#define IDI_QIV 900
#define IDM_MAIN 501

/* Dialog templates */
#define IDD_ABOUT 10000
#define IDD_USERS 10001
#define IDD_LOGIN 10002
#define IDD_PROFILE 10003

/* Menu commands of menu 501 */
#define IDM_LOGIN 200
#define IDM_LOGOUT 201
#define IDM_USERS 202
#define IDM_EXIT 203
#define IDM_PROFILE 204
#define IDM_WEIGHT_REPORTS 210
#define IDM_CALORIE_REPORTS 212
#define IDM_RECIPE_REPORTS 213
#define IDM_WHR_REPORTS 214
#define IDM_BURNED_REPORTS 215
#define IDM_BMI 221
#define IDM_WHR 224
#define IDM_BMR 225
#define IDM_NUTRITIONS 231
#define IDM_DAILY_REQUIREMENT 232
#define IDM_DAILY_BALANCE 233
#define IDM_BURN_CALORIES 238
#define IDM_ENERGY_BALANCE 239
#define IDM_ADD_PRODUCT 240
#define IDM_REMOVE_PRODUCT 241
#define IDM_ABOUT 250
#define IDM_WEIGHT_EXCHANGERS 252
#define IDM_WEIGHT_CHART 270
#define IDM_CALORIE_CHART 271
#define IDM_PROTEIN_CHART 272
#define IDM_FAT_CHART 273
#define IDM_CARB_CHART 274

#endif
