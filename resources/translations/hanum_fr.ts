<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name></name>
    <message id="langues.lmedition">
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message id="langues.lmcouper">
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message id="langues.lmcopier">
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message id="langues.lmcoller">
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message id="langues.lmfenetre">
        <source>&amp;Window</source>
        <translation>&amp;Fenêtre</translation>
    </message>
    <message id="langues.lmclaviercaracteres">
        <source>&amp;Characters keyboard</source>
        <translation>Clavier des chiffres &amp;chinois</translation>
    </message>
    <message id="langues.lmclavierchiffres">
        <source>&amp;Numerals keyboard</source>
        <translation>Clavier des chiffres &amp;arabes</translation>
    </message>
    <message id="langues.lmcaracteres">
        <source>&amp;Characters</source>
        <translation>&amp;Caractères</translation>
    </message>
    <message id="langues.lmsimplifie">
        <source>&amp;Simplified chinese</source>
        <translation>Chinois &amp;simplifié</translation>
    </message>
    <message id="langues.lmtraditionnel">
        <source>&amp;Traditional chinese</source>
        <translation>Chinois &amp;traditionnel</translation>
    </message>
    <message id="langues.lmusuelle">
        <source>&amp;Usual notation</source>
        <translation>Notation &amp;usuelle</translation>
    </message>
    <message id="langues.lmfinanciere">
        <source>&amp;Financial notation</source>
        <translation>Notation &amp;financière</translation>
    </message>
    <message id="langues.lmaide">
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message id="langues.lmaideaHanum">
        <source>Hanum &amp;help</source>
        <translation>&amp;Aide de Hanum</translation>
    </message>
    <message id="langues.lmregles">
        <source>&amp;Rules of writing</source>
        <translation>&amp;Règles d'écriture</translation>
    </message>
    <message id="langues.lmaidesurtouche">
        <source>Help on &amp;key</source>
        <translation>&amp;Valeur des touches</translation>
    </message>
    <message id="langues.lmapropos">
        <source>&amp;About Hanum</source>
        <translation>À &amp;propos de Hanum</translation>
    </message>
    <message id="langues.lfcaractereschinois">
        <source>汉字</source>
        <translation>Chiffres chinois</translation>
    </message>
    <message id="langues.lfchiffresarabes">
        <source>Arabic numerals</source>
        <translation>Chiffres arabes</translation>
    </message>
    <message id="langues.lfouimais1">
        <source>Yes, but some characters do not match</source>
        <translation>Tout n'est pas en</translation>
    </message>
    <message id="langues.lfversion">
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message id="langues.lfpreferences">
        <source>&amp;Preferences</source>
        <translation>Pré&amp;férences</translation>
    </message>
    <message id="langues.lfFenetrebienvenue">
        <source>"Welcome" window.</source>
        <translation>Fenêtre « Bienvenue »</translation>
    </message>
    <message id="langues.lfalouverture">
        <source>When opening Hanum</source>
        <translation>À l'ouverture de Hanum :</translation>
    </message>
    <message id="langues.lfafficherlafenetrebienvenue">
        <source>show "Welcome" window.</source>
        <translation>afficher la fenêtre « Bienvenue »</translation>
    </message>
    <message id="langues.lfnepasafficherlafenetrebienvenue">
        <source>do not show "Welcome" window.</source>
        <translation>ne pas afficher la fenêtre « Bienvenue »</translation>
    </message>
    <message id="langues.lfcaracteresalouverture">
        <source>When opening Hanum</source>
        <translation>Caractères à l'ouverture de Hanum</translation>
    </message>
    <message id="langues.lfdefault">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="langues.lfbienvenuetitre">
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message id="langues.lhca">
        <source>Use Hanum keyboard, paste, drag or use your usual chinese input method.</source>
        <translation>Tapez, collez ou déposez ici des chiffres chinois, ou utilisez les touches de Hanum.</translation>
    </message>
    <message id="langues.lhcr">
        <source>Use Hanum keyboard, paste, drag or use any input method.</source>
        <translation>Tapez, collez ou déposez ici des chiffres arabes, ou utilisez les touches de Hanum.</translation>
    </message>
    <message id="langues.lhunpas">
        <source>One step backwards</source>
        <translation>Effacer le caractère avant le curseur</translation>
    </message>
    <message id="langues.lheffacertout">
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message id="langues.lhmasquerclavierchiffres">
        <source>Hide numerals keyboard.</source>
        <translation>Masquer le clavier des chiffres arabes</translation>
    </message>
    <message id="langues.lhafficherclavierchiffres">
        <source>Show numerals keyboard.</source>
        <translation>Afficher le clavier des chiffres arabes</translation>
    </message>
    <message id="langues.lhmasquerclaviercaracteres">
        <source>Arabic numerals</source>
        <translation>Masquer le clavier des chiffres chinois</translation>
    </message>
    <message id="langues.lhafficherclaviercaracteres">
        <source>Show characters keyboard.</source>
        <translation>Afficher le clavier des chiffres chinois</translation>
    </message>
    <message id="langues.lxhorslimites">
        <source>Out of bound :
Use only nombres between -999999999999.99 and 999999999999.99.</source>
        <translation>Hors limites :
N'utilisez que des nombres compris entre -999999999999.99 et 999999999999.99.</translation>
    </message>
    <message id="langues.lxlefichierregleestintrouvable">
        <source>"Rules of writing" not found.</source>
        <translation>« Règles d'écriture » est introuvable.</translation>
    </message>
    <message id="langues.lxlefichieraideestintrouvable">
        <source>"Hanum Help" not found.</source>
        <translation>« Aide de Hanum » est introuvable.</translation>
    </message>
    <message id="langues.lxpagenonouverte">
        <source>The page could not be opened.
You will find it here:</source>
        <translation>La page n'a pas pu être ouverte.
Vous la trouverez ici :</translation>
    </message>
    <message id="langues.lxpagewebnonouverte">
        <source>The web page could not be opened.
Its address is:</source>
        <translation>La page web n'a pas pu être ouverte.
Son adresse :</translation>
    </message>
    <message id="langues.lxcourrielnonouvert">
        <source>Could not start a new email message.
You can write to:</source>
        <translation>La messagerie n'a pas pu être ouverte.
Vous pouvez écrire à :</translation>
    </message>
    <message id="langues.lxreglagesnonouverts">
        <source>The input method settings could not be opened.
To type Chinese, look for “Input Method” among your applications, or install Fcitx 5 or IBus.</source>
        <translation>Les paramètres de saisie n'ont pas pu être ouverts.
Pour taper du chinois, cherchez « Méthode de saisie » dans vos applications, sinon installez Fcitx 5 ou IBus.</translation>
    </message>
    <message id="langues.lxpreferencesnonenregistrees">
        <source>Your preferences could not be saved in this file:</source>
        <translation>Vos préférences n'ont pas pu être enregistrées dans ce fichier :</translation>
    </message>
    <message id="langues.lxecritureinterdite">
        <source>You are not allowed to write there.</source>
        <translation>Vous n'avez pas le droit d'y écrire.</translation>
    </message>
    <message id="langues.lxdisqueplein">
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message id="langues.lxdossieralaplace">
        <source>A folder of the same name is in its place.</source>
        <translation>Un dossier du même nom occupe sa place.</translation>
    </message>
    <message id="langues.lxaucundossierpreferences">
        <source>Your preferences could not be saved:
neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>Vos préférences n'ont pas pu être enregistrées :
ni XDG_CONFIG_HOME ni HOME n'indique de dossier où les garder.</translation>
    </message>
    <message id="langues.lbOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="langues.lbOuvrirlangues">
        <source>Ouvrir "Préférences Système/International/Langues"</source>
        <translation>Ouvrir les paramètres du clavier et de la saisie</translation>
    </message>
    <message id="langues.llangueencours">
        <source>langue</source>
        <translation>francais</translation>
    </message>
    <message id="langues.lfgratuiciel">
        <source>Hanum is freeware.
Share it freely with anyone who counts in Chinese.</source>
        <translation>Hanum est un logiciel gratuit.
Partagez-le librement avec tous ceux qui comptent en chinois.</translation>
    </message>
</context>
</TS>
