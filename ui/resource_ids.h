/* Every id of qiv.exe: icon, menu, menu commands, dialog templates, the main
   window's child controls and the controls of the dialogs. Shared by the
   resource scripts and the C++ code: defines, which windres reads, and the
   names of the menu commands and of the main window's controls for the C++
   code alone (RC_INVOKED is windres). */
#ifndef QIV_RESOURCE_IDS_H
#define QIV_RESOURCE_IDS_H

#define IDI_QIV 900
#define IDM_MAIN 501

/* Standard dialog buttons */
#define IDC_OK 1
#define IDC_CANCEL 2

/* Dialog templates */
#define IDD_ABOUT 10000
#define IDD_USERS 10001
#define IDD_LOGIN 10002
#define IDD_PROFILE 10003
#define IDD_SAVE_WEIGHT_REPORT 10004
#define IDD_SAVE_WHR_REPORT 10005
#define IDD_SAVE_CALORIE_REPORT 10006
#define IDD_SAVE_RECIPE 10007
#define IDD_PRODUCT_SEARCH 10009
#define IDD_ADD_PRODUCT 10010
#define IDD_REMOVE_PRODUCT 10011
#define IDD_SAVE_BURNED_REPORT 10012

/* Menu commands of the main menu (IDM_MAIN): IDM_LOGIN and the others are
   named where the menu is listed, ui/main_menu.def, which the resource script
   reads for the menu and the C++ code for these names (below). Ours, beyond
   the classic menu, are numbered from IDM_OWN_FIRST on. */
#define IDM_OWN_FIRST 1000
/* The restore from a backup, at the end of the "&User" popup: its dialog */
#define IDD_RESTORE_BACKUP 1032
#define IDC_BACKUP_LIST 1033
#define IDC_RESTORE_BACKUP 1034

/* The main window's child controls, IDC_BODY_WEIGHT and the others, are
   named where they are listed with their rows, ui/control_table.def (below). */

/* Controls of the dialogs */
/* Users (10001), login (10002) */
#define IDC_USER_LIST 700
#define IDC_USER_NAME 701
#define IDC_ADD_USER 702
#define IDC_REMOVE_USER 703
/* Profile (10003) */
#define IDC_PROFILE_AGE 704
#define IDC_PROFILE_HEIGHT 705
#define IDC_PROFILE_SEX 706
#define IDC_PROFILE_LIFE_STYLE 707
#define IDC_PROFILE_CONDITION 708
/* Report dates (10004, 10005, 10007, 10012) */
#define IDC_REPORT_DATE 709
/* Body reports (10004, 10005) */
#define IDC_REPORT_WEIGHT 710
#define IDC_REPORT_BMI 711
#define IDC_REPORT_WAIST 713
#define IDC_REPORT_HIP 714
#define IDC_REPORT_WHR 715
#define IDC_REPORT_OTHER 716
/* Calorie reports and recipes (10006, 10007) */
#define IDC_CALORIE_REPORT_PROTEIN 717
#define IDC_CALORIE_REPORT_FAT 718
#define IDC_CALORIE_REPORT_CARB 719
#define IDC_CALORIE_REPORT_MASS 721
#define IDC_CALORIE_REPORT_KCAL 722
#define IDC_CALORIE_REPORT_OTHER 723
#define IDC_RECIPE_NAME 724
#define IDC_RECIPE_TEXT 725
#define IDC_CALORIE_REPORT_CARB_EXCHANGES 746
#define IDC_CALORIE_REPORT_PROTEIN_FAT_EXCHANGES 747
/* Product search (10009) */
#define IDC_SEARCH_QUERY 728
#define IDC_SEARCH_RESULTS 729
#define IDC_SEARCH_FIND 730
#define IDC_SEARCH_RESET 731
/* User products (10010, 10011) */
#define IDC_PRODUCT_MAIN_CATEGORY 732
#define IDC_PRODUCT_SUBCATEGORY 733
#define IDC_PRODUCT_NAME 734
#define IDC_PRODUCT_MASS 735
#define IDC_PRODUCT_PROTEIN 736
#define IDC_PRODUCT_FAT 737
#define IDC_PRODUCT_CARB 738
#define IDC_PRODUCT_LIST 739
#define IDC_PRODUCT_KCAL 740
/* Burned-calories report (10012) */
#define IDC_BURNED_REPORT_ACTIVITY 741
#define IDC_BURNED_REPORT_MINUTES 742
#define IDC_BURNED_REPORT_KCAL 743
#define IDC_BURNED_REPORT_FAT 744
#define IDC_BURNED_REPORT_OTHER 745

/* The C++ code's names of the menu commands, IDM_LOGIN = 200 and so on, and
   of the main window's controls, IDC_BODY_WEIGHT = 101 and so on. */
#ifndef RC_INVOKED
enum MenuCommandId : int {
#define QIV_ITEM(name, number, text) name = number,
#include "ui/main_menu.def"
};
enum MainControlId : int {
#define QIV_CONTROL(name, number, ...) name = number,
#include "ui/control_table.def"
#undef QIV_CONTROL
};
#endif

#endif
