; The program's Windows installer: installs for the current user only (no administrator
; rights asked), adds a Start-menu entry, an uninstaller and its entry under Apps, and runs
; silently with /S. A copy installed earlier, found through its Apps entry wherever it was
; put, is removed first; a running copy of the program is closed first (silently) or after
; asking (interactively).
; makensis -DPRODUCT=<product.nsh> -DSTAGE=<folder of the portable program>
;          -DFILELIST=<files.nsh> -DOUTFILE=<setup.exe>
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The files keep the time they were given (SOURCE_DATE_EPOCH), not the build's.
SetDateSave on
RequestExecutionLevel user
ManifestDPIAware true
; Windows' own look for the controls (Common Controls 6), and every Windows version named
; in the manifest, so that Windows 10 and 11 report themselves as they are.
XPStyle on
ManifestSupportedOS all

!include "${PRODUCT}"
!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh
!include WinMessages.nsh

!define NAME "colour-bands"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
; A silent run's exit status besides NSIS's own (0 installed, 1 cancelled, 2 aborted): the
; program kept running, Windows is older than Qt 6 runs on.
!define STATUS_PROGRAM_RUNS 3
!define STATUS_OLD_WINDOWS 4
; How long a copy of the program is given to end after it was asked to close, in ms.
!define CLOSE_WAIT 20000

Name "${DISPLAY_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "Software\${NAME}" ""
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${DISPLAY_NAME}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка «${DISPLAY_NAME}» ${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "2026 ${PUBLISHER}, Expat licence"

!define MUI_ICON "${STAGE}\..\colour-bands.ico"
!define MUI_UNICON "${STAGE}\..\colour-bands.ico"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The last page can start the program, and open the folder of the other licences.
!define MUI_FINISHPAGE_RUN "$INSTDIR\colour-bands.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\licenses"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Открыть папку с лицензиями библиотек"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; Qt 6 runs on Windows 10 and later: on an older one nothing is copied.
Function .onInit
  ${IfNot} ${AtLeastWin10}
    MessageBox MB_OK|MB_ICONSTOP "«${DISPLAY_NAME}» работает в Windows 10 и более новых версиях. На этом компьютере программа не запустится, поэтому установка прекращена, ничего не изменено." /SD IDOK
    SetErrorLevel ${STATUS_OLD_WINDOWS}
    Quit
  ${EndIf}
FunctionEnd

; A running copy of the program keeps its files open. It is asked to close as its close box
; would (WM_CLOSE to its window), and awaited until its process has ended; interactively only
; after the user agreed. When it does not end, nothing is changed: the run aborts.
!macro CLOSE_RUNNING_PROGRAM un
Function ${un}CloseRunningProgram
  find:
    FindWindow $0 "" "${WINDOW_TITLE}"
    StrCmp $0 0 done
    IfSilent close
    MessageBox MB_YESNOCANCEL|MB_ICONEXCLAMATION "Программа «${DISPLAY_NAME}» сейчас запущена, и её файлы нельзя заменить или удалить.$\n$\nДа — закрыть программу и продолжить.$\nНет — проверить ещё раз (если вы закрыли её сами).$\nОтмена — прервать, ничего не меняя." IDYES close IDNO find
    DetailPrint "Программа запущена: прервано, ничего не изменено."
    SetErrorLevel ${STATUS_PROGRAM_RUNS}
    Abort
  close:
    DetailPrint "Закрытие запущенной программы «${DISPLAY_NAME}»…"
    System::Call "user32::GetWindowThreadProcessId(p r0, *i .r1) i"
    ; SYNCHRONIZE: enough to wait for its end.
    System::Call "kernel32::OpenProcess(i 0x00100000, i 0, i r1) p .r2"
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=${CLOSE_WAIT}
    StrCpy $3 -1
    ${If} $2 P<> 0
      System::Call "kernel32::WaitForSingleObject(p r2, i ${CLOSE_WAIT}) i .r3"
      System::Call "kernel32::CloseHandle(p r2)"
    ${EndIf}
    ; Ended: look again, for another copy.
    StrCmp $3 0 find
    IfSilent +2
    MessageBox MB_RETRYCANCEL|MB_ICONSTOP "Программа «${DISPLAY_NAME}» не закрылась. Закройте её сами и нажмите «Повтор», или нажмите «Отмена», чтобы прервать, ничего не меняя." IDRETRY find
    DetailPrint "Программа не закрылась: прервано, ничего не изменено."
    SetErrorLevel ${STATUS_PROGRAM_RUNS}
    Abort
  done:
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_PROGRAM ""
!insertmacro CLOSE_RUNNING_PROGRAM "un."

; The copy named by the Apps entry ($R9) is removed by its own uninstaller, run in place so
; that it is done when ExecWait returns: one copy afterwards, and none of the earlier
; version's files. In this folder that happens before the new files are copied; in another
; one only after they were, so that a copy that fails leaves the earlier one as it was.
Function RemoveEarlierCopy
  IfFileExists "$R9\uninstall.exe" 0 done
  DetailPrint "Удаление прежней копии из $R9"
  ClearErrors
  ExecWait '"$R9\uninstall.exe" /S _?=$R9' $0
  ${If} ${Errors}
  ${OrIf} $0 <> 0
    DetailPrint "Прежнюю копию в $R9 удалить не удалось."
    SetErrors
    Return
  ${EndIf}
  ; Run in place, the uninstaller cannot remove itself and its folder.
  Delete "$R9\uninstall.exe"
  RMDir "$R9"
  done:
  ClearErrors
FunctionEnd

; The files the installer puts down, removed again (by the uninstaller, or after a failed
; copy: the Start-menu entry may still be the earlier copy's, and stays).
!macro REMOVE_FILES
  ; Only what the installer put there: a folder the user chose is not emptied blindly.
  !include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  ; Not the folder's own working directory, which cannot be removed.
  SetOutPath "$TEMP"
  RMDir "$INSTDIR"
!macroend

; A step failed: what this run put down is removed, and the run ends with status 2. (The
; test of ${Errors} clears the flag.)
!macro FAIL_IF_ERRORS what
  ${If} ${Errors}
    DetailPrint "${what}"
    !insertmacro REMOVE_FILES
    Abort
  ${EndIf}
!macroend

Section
  SetShellVarContext current
  Call CloseRunningProgram
  ReadRegStr $R9 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ; StrCmp ignores case, as Windows' paths do.
  ${If} $R9 == $INSTDIR
    Call RemoveEarlierCopy
    ${If} ${Errors}
      Abort
    ${EndIf}
  ${EndIf}
  ClearErrors
  SetOverwrite try
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  !insertmacro FAIL_IF_ERRORS "Не удалось записать файлы программы в $INSTDIR."
  ${If} $R9 != ""
  ${AndIf} $R9 != $INSTDIR
    Call RemoveEarlierCopy
    !insertmacro FAIL_IF_ERRORS "Прежняя копия осталась на месте; новая не установлена."
  ${EndIf}
  CreateShortcut "$SMPROGRAMS\${DISPLAY_NAME}.lnk" "$INSTDIR\colour-bands.exe"
  ${If} ${Errors}
    ; Perhaps half written; the earlier copy's is gone with that copy.
    Delete "$SMPROGRAMS\${DISPLAY_NAME}.lnk"
    SetErrors
  ${EndIf}
  !insertmacro FAIL_IF_ERRORS "Не удалось создать ярлык в меню «Пуск»."
  WriteRegStr HKCU "Software\${NAME}" "" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${DISPLAY_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\colour-bands.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ; In KB, as Apps shows it: the files of this section.
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${If} ${Errors}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\${NAME}"
    Delete "$SMPROGRAMS\${DISPLAY_NAME}.lnk"
    SetErrors
  ${EndIf}
  !insertmacro FAIL_IF_ERRORS "Не удалось записать запись программы в реестр."
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Call un.CloseRunningProgram
  Delete "$SMPROGRAMS\${DISPLAY_NAME}.lnk"
  !insertmacro REMOVE_FILES
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\${NAME}"
SectionEnd
