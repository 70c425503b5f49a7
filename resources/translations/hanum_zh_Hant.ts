<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="langues.lmedition">
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message id="langues.lmcouper">
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message id="langues.lmcopier">
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message id="langues.lmcoller">
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message id="langues.lmfenetre">
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message id="langues.lmclaviercaracteres">
        <source>&amp;Characters keyboard</source>
        <translation>中文數字鍵盤(&amp;C)</translation>
    </message>
    <message id="langues.lmclavierchiffres">
        <source>&amp;Numerals keyboard</source>
        <translation>阿拉伯數字鍵盤(&amp;A)</translation>
    </message>
    <message id="langues.lmcaracteres">
        <source>&amp;Characters</source>
        <translation>數字寫法(&amp;C)</translation>
    </message>
    <message id="langues.lmsimplifie">
        <source>&amp;Simplified chinese</source>
        <translation>簡體(&amp;S)</translation>
    </message>
    <message id="langues.lmtraditionnel">
        <source>&amp;Traditional chinese</source>
        <translation>繁體(&amp;T)</translation>
    </message>
    <message id="langues.lmusuelle">
        <source>&amp;Usual notation</source>
        <translation>小寫(&amp;N)</translation>
    </message>
    <message id="langues.lmfinanciere">
        <source>&amp;Financial notation</source>
        <translation>大寫(&amp;F)</translation>
    </message>
    <message id="langues.lmaide">
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message id="langues.lmaideaHanum">
        <source>Hanum &amp;help</source>
        <translation>Hanum 說明(&amp;H)</translation>
    </message>
    <message id="langues.lmregles">
        <source>&amp;Rules of writing</source>
        <translation>書寫規則(&amp;W)</translation>
    </message>
    <message id="langues.lmaidesurtouche">
        <source>Help on &amp;key</source>
        <translation>顯示按鍵數值(&amp;K)</translation>
    </message>
    <message id="langues.lmapropos">
        <source>&amp;About Hanum</source>
        <translation>關於 Hanum(&amp;A)</translation>
    </message>
    <message id="langues.lfcaractereschinois">
        <source>汉字</source>
        <translation>中文數字</translation>
    </message>
    <message id="langues.lfchiffresarabes">
        <source>Arabic numerals</source>
        <translation>阿拉伯數字</translation>
    </message>
    <message id="langues.lfouimais1">
        <source>Yes, but some characters do not match</source>
        <translation>有些字不是</translation>
    </message>
    <message id="langues.lfversion">
        <source>Version 1.0</source>
        <translation>版本 1.0</translation>
    </message>
    <message id="langues.lfpreferences">
        <source>&amp;Preferences</source>
        <translation>偏好設定(&amp;P)</translation>
    </message>
    <message id="langues.lfFenetrebienvenue">
        <source>"Welcome" window.</source>
        <translation>「歡迎」視窗</translation>
    </message>
    <message id="langues.lfalouverture">
        <source>When opening Hanum</source>
        <translation>啟動 Hanum 時：</translation>
    </message>
    <message id="langues.lfafficherlafenetrebienvenue">
        <source>show "Welcome" window.</source>
        <translation>顯示「歡迎」視窗</translation>
    </message>
    <message id="langues.lfnepasafficherlafenetrebienvenue">
        <source>do not show "Welcome" window.</source>
        <translation>不顯示「歡迎」視窗</translation>
    </message>
    <message id="langues.lfcaracteresalouverture">
        <source>When opening Hanum</source>
        <translation>啟動時使用的數字寫法</translation>
    </message>
    <message id="langues.lfdefault">
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message id="langues.lfbienvenuetitre">
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message id="langues.lhca">
        <source>Use Hanum keyboard, paste, drag or use your usual chinese input method.</source>
        <translation>在此輸入、貼上或拖曳中文數字，也可以點按 Hanum 的按鍵。</translation>
    </message>
    <message id="langues.lhcr">
        <source>Use Hanum keyboard, paste, drag or use any input method.</source>
        <translation>在此輸入、貼上或拖曳阿拉伯數字，也可以點按 Hanum 的按鍵。</translation>
    </message>
    <message id="langues.lhunpas">
        <source>One step backwards</source>
        <translation>刪除游標前的字元</translation>
    </message>
    <message id="langues.lheffacertout">
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message id="langues.lhmasquerclavierchiffres">
        <source>Hide numerals keyboard.</source>
        <translation>隱藏阿拉伯數字鍵盤</translation>
    </message>
    <message id="langues.lhafficherclavierchiffres">
        <source>Show numerals keyboard.</source>
        <translation>顯示阿拉伯數字鍵盤</translation>
    </message>
    <message id="langues.lhmasquerclaviercaracteres">
        <source>Arabic numerals</source>
        <translation>隱藏中文數字鍵盤</translation>
    </message>
    <message id="langues.lhafficherclaviercaracteres">
        <source>Show characters keyboard.</source>
        <translation>顯示中文數字鍵盤</translation>
    </message>
    <message id="langues.lxhorslimites">
        <source>Out of bound :
Use only nombres between -999999999999.99 and 999999999999.99.</source>
        <translation>超出範圍：
只能使用 -999999999999.99
到 999999999999.99 之間的數。</translation>
    </message>
    <message id="langues.lxlefichierregleestintrouvable">
        <source>"Rules of writing" not found.</source>
        <translation>找不到「書寫規則」。</translation>
    </message>
    <message id="langues.lxlefichieraideestintrouvable">
        <source>"Hanum Help" not found.</source>
        <translation>找不到「Hanum 說明」。</translation>
    </message>
    <message id="langues.lxpagenonouverte">
        <source>The page could not be opened.
You will find it here:</source>
        <translation>無法開啟此頁面。
頁面檔案位於：</translation>
    </message>
    <message id="langues.lxpagewebnonouverte">
        <source>The web page could not be opened.
Its address is:</source>
        <translation>無法開啟網頁。
網址：</translation>
    </message>
    <message id="langues.lxcourrielnonouvert">
        <source>Could not start a new email message.
You can write to:</source>
        <translation>無法建立新郵件。
你可以寄信至：</translation>
    </message>
    <message id="langues.lxreglagesnonouverts">
        <source>The input method settings could not be opened.
To type Chinese, look for “Input Method” among your applications, or install Fcitx 5 or IBus.</source>
        <translation>無法開啟鍵盤與輸入法設定。
要輸入中文，請在應用程式中尋找「輸入法」，也可以安裝 Fcitx 5 或 IBus。</translation>
    </message>
    <message id="langues.lxpreferencesnonenregistrees">
        <source>Your preferences could not be saved in this file:</source>
        <translation>無法將偏好設定儲存到此檔案：</translation>
    </message>
    <message id="langues.lxecritureinterdite">
        <source>You are not allowed to write there.</source>
        <translation>你沒有在此處寫入的權限。</translation>
    </message>
    <message id="langues.lxdisqueplein">
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message id="langues.lxdossieralaplace">
        <source>A folder of the same name is in its place.</source>
        <translation>此處已有同名的資料夾。</translation>
    </message>
    <message id="langues.lxaucundossierpreferences">
        <source>Your preferences could not be saved:
neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>無法儲存偏好設定：
XDG_CONFIG_HOME 和 HOME 都未指定資料夾。</translation>
    </message>
    <message id="langues.lbOK">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="langues.lbOuvrirlangues">
        <source>Ouvrir "Préférences Système/International/Langues"</source>
        <translation>開啟鍵盤與輸入法設定</translation>
    </message>
    <message id="langues.llangueencours">
        <source>langue</source>
        <translation>chinois trad.</translation>
    </message>
    <message id="langues.lfgratuiciel">
        <source>Hanum is freeware.
Share it freely with anyone who counts in Chinese.</source>
        <translation>Hanum 是免費軟體。
歡迎分享給所有讀寫中文數字的人。</translation>
    </message>
</context>
</TS>
