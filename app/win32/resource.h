// Identifiers of the program's resources and of the controls of its dialog templates, shared by
// orvane.rc and the code.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_ORVANE_DIALOG 102
#define IDR_MAINFRAME 128
#define IDB_LOGO 131
#define IDD_DISCLAIMER 132
#define IDD_MESSAGE_DETAILS 140

#define IDC_SELECT_FILES 1000
#define IDC_FILE_LIST 1001
#define IDC_CONVERT 1002
#define IDC_PROGRESS 1003
#define IDC_RESET 1004
#define IDC_RESPONSIBILITY 1006
#define IDC_CAPABILITIES 1007
#define IDC_CONTACT 1008
#define IDC_DATA_FILE 1008
#define IDC_KEEP_MANUFACTURER 1009
#define IDC_REPORT_LINK 1010
#define IDC_ACKNOWLEDGE 1011

#define IDC_MESSAGE_ICON 1020
#define IDC_MESSAGE_TEXT 1021
#define IDC_SAVE_REPORT 1022
#define IDC_DETAILS_TOGGLE 1023
#define IDC_DETAILS 1024

// The About item of the system menu; the system keeps the low four bits of a command for itself.
#define IDM_ABOUTBOX 0x0010
// Converts catalog-code-first files by their items (commands 32 to 47).
#define IDM_MCFIRST 0x0020
