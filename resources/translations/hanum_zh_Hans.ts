<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="langues.lmedition">
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message id="langues.lmcouper">
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message id="langues.lmcopier">
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message id="langues.lmcoller">
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message id="langues.lmfenetre">
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message id="langues.lmclaviercaracteres">
        <source>&amp;Characters keyboard</source>
        <translation>中文数字键盘(&amp;C)</translation>
    </message>
    <message id="langues.lmclavierchiffres">
        <source>&amp;Numerals keyboard</source>
        <translation>阿拉伯数字键盘(&amp;A)</translation>
    </message>
    <message id="langues.lmcaracteres">
        <source>&amp;Characters</source>
        <translation>数字写法(&amp;C)</translation>
    </message>
    <message id="langues.lmsimplifie">
        <source>&amp;Simplified chinese</source>
        <translation>简体(&amp;S)</translation>
    </message>
    <message id="langues.lmtraditionnel">
        <source>&amp;Traditional chinese</source>
        <translation>繁体(&amp;T)</translation>
    </message>
    <message id="langues.lmusuelle">
        <source>&amp;Usual notation</source>
        <translation>小写(&amp;N)</translation>
    </message>
    <message id="langues.lmfinanciere">
        <source>&amp;Financial notation</source>
        <translation>大写(&amp;F)</translation>
    </message>
    <message id="langues.lmaide">
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="langues.lmaideaHanum">
        <source>Hanum &amp;help</source>
        <translation>Hanum 帮助(&amp;H)</translation>
    </message>
    <message id="langues.lmregles">
        <source>&amp;Rules of writing</source>
        <translation>书写规则(&amp;W)</translation>
    </message>
    <message id="langues.lmaidesurtouche">
        <source>Help on &amp;key</source>
        <translation>显示按键数值(&amp;K)</translation>
    </message>
    <message id="langues.lmapropos">
        <source>&amp;About Hanum</source>
        <translation>关于 Hanum(&amp;A)</translation>
    </message>
    <message id="langues.lfcaractereschinois">
        <source>汉字</source>
        <translation>中文数字</translation>
    </message>
    <message id="langues.lfchiffresarabes">
        <source>Arabic numerals</source>
        <translation>阿拉伯数字</translation>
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
        <translation>偏好设置(&amp;P)</translation>
    </message>
    <message id="langues.lfFenetrebienvenue">
        <source>"Welcome" window.</source>
        <translation>“欢迎”窗口</translation>
    </message>
    <message id="langues.lfalouverture">
        <source>When opening Hanum</source>
        <translation>启动 Hanum 时：</translation>
    </message>
    <message id="langues.lfafficherlafenetrebienvenue">
        <source>show "Welcome" window.</source>
        <translation>显示“欢迎”窗口</translation>
    </message>
    <message id="langues.lfnepasafficherlafenetrebienvenue">
        <source>do not show "Welcome" window.</source>
        <translation>不显示“欢迎”窗口</translation>
    </message>
    <message id="langues.lfcaracteresalouverture">
        <source>When opening Hanum</source>
        <translation>启动时使用的数字写法</translation>
    </message>
    <message id="langues.lfdefault">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="langues.lfbienvenuetitre">
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message id="langues.lhca">
        <source>Use Hanum keyboard, paste, drag or use your usual chinese input method.</source>
        <translation>在此输入、粘贴或拖入中文数字，也可以点击 Hanum 的按键。</translation>
    </message>
    <message id="langues.lhcr">
        <source>Use Hanum keyboard, paste, drag or use any input method.</source>
        <translation>在此输入、粘贴或拖入阿拉伯数字，也可以点击 Hanum 的按键。</translation>
    </message>
    <message id="langues.lhunpas">
        <source>One step backwards</source>
        <translation>删除光标前的字符</translation>
    </message>
    <message id="langues.lheffacertout">
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message id="langues.lhmasquerclavierchiffres">
        <source>Hide numerals keyboard.</source>
        <translation>隐藏阿拉伯数字键盘</translation>
    </message>
    <message id="langues.lhafficherclavierchiffres">
        <source>Show numerals keyboard.</source>
        <translation>显示阿拉伯数字键盘</translation>
    </message>
    <message id="langues.lhmasquerclaviercaracteres">
        <source>Arabic numerals</source>
        <translation>隐藏中文数字键盘</translation>
    </message>
    <message id="langues.lhafficherclaviercaracteres">
        <source>Show characters keyboard.</source>
        <translation>显示中文数字键盘</translation>
    </message>
    <message id="langues.lxhorslimites">
        <source>Out of bound :
Use only nombres between -999999999999.99 and 999999999999.99.</source>
        <translation>超出范围：
只能使用 -999999999999.99
到 999999999999.99 之间的数。</translation>
    </message>
    <message id="langues.lxlefichierregleestintrouvable">
        <source>"Rules of writing" not found.</source>
        <translation>找不到“书写规则”。</translation>
    </message>
    <message id="langues.lxlefichieraideestintrouvable">
        <source>"Hanum Help" not found.</source>
        <translation>找不到“Hanum 帮助”。</translation>
    </message>
    <message id="langues.lxpagenonouverte">
        <source>The page could not be opened.
You will find it here:</source>
        <translation>无法打开此页面。
页面文件位于：</translation>
    </message>
    <message id="langues.lxpagewebnonouverte">
        <source>The web page could not be opened.
Its address is:</source>
        <translation>无法打开网页。
网址：</translation>
    </message>
    <message id="langues.lxcourrielnonouvert">
        <source>Could not start a new email message.
You can write to:</source>
        <translation>无法新建邮件。
你可以发邮件至：</translation>
    </message>
    <message id="langues.lxreglagesnonouverts">
        <source>The input method settings could not be opened.
To type Chinese, look for “Input Method” among your applications, or install Fcitx 5 or IBus.</source>
        <translation>无法打开键盘与输入法设置。
要输入中文，请在应用程序中查找“输入法”，也可以安装 Fcitx 5 或 IBus。</translation>
    </message>
    <message id="langues.lxpreferencesnonenregistrees">
        <source>Your preferences could not be saved in this file:</source>
        <translation>无法将偏好设置保存到此文件：</translation>
    </message>
    <message id="langues.lxecritureinterdite">
        <source>You are not allowed to write there.</source>
        <translation>你没有在此处写入的权限。</translation>
    </message>
    <message id="langues.lxdisqueplein">
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message id="langues.lxdossieralaplace">
        <source>A folder of the same name is in its place.</source>
        <translation>此处已有同名的文件夹。</translation>
    </message>
    <message id="langues.lxaucundossierpreferences">
        <source>Your preferences could not be saved:
neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>无法保存偏好设置：
XDG_CONFIG_HOME 和 HOME 都未指定文件夹。</translation>
    </message>
    <message id="langues.lbOK">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="langues.lbOuvrirlangues">
        <source>Ouvrir "Préférences Système/International/Langues"</source>
        <translation>打开键盘与输入法设置</translation>
    </message>
    <message id="langues.llangueencours">
        <source>langue</source>
        <translation>chinois simp.</translation>
    </message>
    <message id="langues.lfgratuiciel">
        <source>Hanum is freeware.
Share it freely with anyone who counts in Chinese.</source>
        <translation>Hanum 是免费软件。
欢迎分享给所有读写中文数字的人。</translation>
    </message>
</context>
</TS>
