<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name></name>
    <message id="langues.lmedition">
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message id="langues.lmcouper">
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message id="langues.lmcopier">
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message id="langues.lmcoller">
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message id="langues.lmfenetre">
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message id="langues.lmclaviercaracteres">
        <source>&amp;Characters keyboard</source>
        <translation>&amp;Chinese numerals keyboard</translation>
    </message>
    <message id="langues.lmclavierchiffres">
        <source>&amp;Numerals keyboard</source>
        <translation>&amp;Arabic numerals keyboard</translation>
    </message>
    <message id="langues.lmcaracteres">
        <source>&amp;Characters</source>
        <translation>&amp;Characters</translation>
    </message>
    <message id="langues.lmsimplifie">
        <source>&amp;Simplified chinese</source>
        <translation>&amp;Simplified Chinese</translation>
    </message>
    <message id="langues.lmtraditionnel">
        <source>&amp;Traditional chinese</source>
        <translation>&amp;Traditional Chinese</translation>
    </message>
    <message id="langues.lmusuelle">
        <source>&amp;Usual notation</source>
        <translation>Sta&amp;ndard notation</translation>
    </message>
    <message id="langues.lmfinanciere">
        <source>&amp;Financial notation</source>
        <translation>&amp;Financial notation</translation>
    </message>
    <message id="langues.lmaide">
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="langues.lmaideaHanum">
        <source>Hanum &amp;help</source>
        <translation>Hanum &amp;help</translation>
    </message>
    <message id="langues.lmregles">
        <source>&amp;Rules of writing</source>
        <translation>How Chinese numerals are &amp;written</translation>
    </message>
    <message id="langues.lmaidesurtouche">
        <source>Help on &amp;key</source>
        <translation>&amp;Key values</translation>
    </message>
    <message id="langues.lmapropos">
        <source>&amp;About Hanum</source>
        <translation>&amp;About Hanum</translation>
    </message>
    <message id="langues.lfcaractereschinois">
        <source>汉字</source>
        <translation>Chinese numerals</translation>
    </message>
    <message id="langues.lfchiffresarabes">
        <source>Arabic numerals</source>
        <translation>Arabic numerals</translation>
    </message>
    <message id="langues.lfouimais1">
        <source>Yes, but some characters do not match</source>
        <translation>Not all characters are in</translation>
    </message>
    <message id="langues.lfversion">
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message id="langues.lfpreferences">
        <source>&amp;Preferences</source>
        <translation>&amp;Preferences</translation>
    </message>
    <message id="langues.lfFenetrebienvenue">
        <source>"Welcome" window.</source>
        <translation>“Welcome” window</translation>
    </message>
    <message id="langues.lfalouverture">
        <source>When opening Hanum</source>
        <translation>When Hanum opens:</translation>
    </message>
    <message id="langues.lfafficherlafenetrebienvenue">
        <source>show "Welcome" window.</source>
        <translation>show the “Welcome” window</translation>
    </message>
    <message id="langues.lfnepasafficherlafenetrebienvenue">
        <source>do not show "Welcome" window.</source>
        <translation>do not show the “Welcome” window</translation>
    </message>
    <message id="langues.lfcaracteresalouverture">
        <source>When opening Hanum</source>
        <translation>Characters when Hanum opens</translation>
    </message>
    <message id="langues.lfdefault">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="langues.lfbienvenuetitre">
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message id="langues.lhca">
        <source>Use Hanum keyboard, paste, drag or use your usual chinese input method.</source>
        <translation>Type, paste or drag Chinese numerals here, or use Hanum's keys.</translation>
    </message>
    <message id="langues.lhcr">
        <source>Use Hanum keyboard, paste, drag or use any input method.</source>
        <translation>Type, paste or drag Arabic numerals here, or use Hanum's keys.</translation>
    </message>
    <message id="langues.lhunpas">
        <source>One step backwards</source>
        <translation>Delete the character before the cursor</translation>
    </message>
    <message id="langues.lheffacertout">
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message id="langues.lhmasquerclavierchiffres">
        <source>Hide numerals keyboard.</source>
        <translation>Hide the Arabic numerals keyboard</translation>
    </message>
    <message id="langues.lhafficherclavierchiffres">
        <source>Show numerals keyboard.</source>
        <translation>Show the Arabic numerals keyboard</translation>
    </message>
    <message id="langues.lhmasquerclaviercaracteres">
        <source>Arabic numerals</source>
        <translation>Hide the Chinese numerals keyboard</translation>
    </message>
    <message id="langues.lhafficherclaviercaracteres">
        <source>Show characters keyboard.</source>
        <translation>Show the Chinese numerals keyboard</translation>
    </message>
    <message id="langues.lxhorslimites">
        <source>Out of bound :
Use only nombres between -999999999999.99 and 999999999999.99.</source>
        <translation>Out of range:
Use only numbers between -999999999999.99 and 999999999999.99.</translation>
    </message>
    <message id="langues.lxlefichierregleestintrouvable">
        <source>"Rules of writing" not found.</source>
        <translation>The page “How Chinese numerals are written” was not found.</translation>
    </message>
    <message id="langues.lxlefichieraideestintrouvable">
        <source>"Hanum Help" not found.</source>
        <translation>The page “Hanum help” was not found.</translation>
    </message>
    <message id="langues.lxpagenonouverte">
        <source>The page could not be opened.
You will find it here:</source>
        <translation>The page could not be opened.
You will find it here:</translation>
    </message>
    <message id="langues.lxpagewebnonouverte">
        <source>The web page could not be opened.
Its address is:</source>
        <translation>The web page could not be opened.
Its address is:</translation>
    </message>
    <message id="langues.lxcourrielnonouvert">
        <source>Could not start a new email message.
You can write to:</source>
        <translation>Could not start a new email message.
You can write to:</translation>
    </message>
    <message id="langues.lxreglagesnonouverts">
        <source>The input method settings could not be opened.
To type Chinese, look for “Input Method” among your applications, or install Fcitx 5 or IBus.</source>
        <translation>The input method settings could not be opened.
To type Chinese, look for “Input Method” among your applications, or install Fcitx 5 or IBus.</translation>
    </message>
    <message id="langues.lxpreferencesnonenregistrees">
        <source>Your preferences could not be saved in this file:</source>
        <translation>Your preferences could not be saved in this file:</translation>
    </message>
    <message id="langues.lxecritureinterdite">
        <source>You are not allowed to write there.</source>
        <translation>You are not allowed to write there.</translation>
    </message>
    <message id="langues.lxdisqueplein">
        <source>The disk is full.</source>
        <translation>The disk is full.</translation>
    </message>
    <message id="langues.lxdossieralaplace">
        <source>A folder of the same name is in its place.</source>
        <translation>A folder of the same name is in its place.</translation>
    </message>
    <message id="langues.lxaucundossierpreferences">
        <source>Your preferences could not be saved:
neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>Your preferences could not be saved:
neither XDG_CONFIG_HOME nor HOME names a folder for them.</translation>
    </message>
    <message id="langues.lbOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="langues.lbOuvrirlangues">
        <source>Ouvrir "Préférences Système/International/Langues"</source>
        <translation>Open the keyboard and input method settings</translation>
    </message>
    <message id="langues.llangueencours">
        <source>langue</source>
        <translation>anglais</translation>
    </message>
    <message id="langues.lfgratuiciel">
        <source>Hanum is freeware.
Share it freely with anyone who counts in Chinese.</source>
        <translation>Hanum is freeware.
Share it freely with anyone who counts in Chinese.</translation>
    </message>
</context>
</TS>
