<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CoreLimits</name>
    <message>
        <source>The list cannot hold that many rows.</source>
        <translation>La liste ne peut pas contenir autant de lignes.</translation>
    </message>
    <message>
        <source>The list cannot hold more than 4 GiB of passwords.</source>
        <translation>La liste ne peut pas contenir plus de 4 Gio de mots de passe.</translation>
    </message>
    <message>
        <source>The word list cannot hold more than 4 GiB of words.</source>
        <translation>La liste de mots ne peut pas contenir plus de 4 Gio de mots.</translation>
    </message>
</context>
<context>
    <name>DesktopPrompter</name>
    <message>
        <source>Zorvane</source>
        <translation>Zorvane</translation>
    </message>
</context>
<context>
    <name>FileRefusal</name>
    <message>
        <source>Not following a link that another user placed in a shared folder</source>
        <translation>Un lien placé par un autre utilisateur dans un dossier partagé n&apos;est pas suivi</translation>
    </message>
    <message>
        <source>Permission denied: the folder must be writable, because saving replaces the file rather than writing into it</source>
        <translation>Permission refusée : le dossier doit être accessible en écriture, car l&apos;enregistrement remplace le fichier au lieu de le réécrire</translation>
    </message>
    <message>
        <source>Not following a link that belongs to the user %1: only links of your own or of root are followed for writing, so nothing was written</source>
        <translation>Un lien appartenant à l&apos;utilisateur %1 n&apos;est pas suivi : pour écrire, seuls vos propres liens et ceux de root sont suivis, rien n&apos;a donc été écrit</translation>
    </message>
    <message>
        <source>Is a named pipe, device or socket, which a save never replaces, so nothing was written</source>
        <translation>Est un tube nommé, un périphérique ou un socket, que l&apos;enregistrement ne remplace jamais, rien n&apos;a donc été écrit</translation>
    </message>
    <message>
        <source>Operation not permitted: the file belongs to another user and its folder is shared and sticky, so only that user may replace it</source>
        <translation>Opération non permise : le fichier appartient à un autre utilisateur et son dossier est partagé avec le bit collant, seul cet utilisateur peut donc le remplacer</translation>
    </message>
    <message>
        <source>Is a named pipe, not a regular file</source>
        <translation>Est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>File too large (the limit is %1 MiB)</source>
        <translation>Fichier trop volumineux (la limite est de %1 Mio)</translation>
    </message>
</context>
<context>
    <name>RunRefusal</name>
    <message>
        <source>No characters are left for digits !</source>
        <translation>Il ne reste aucun caractère pour les chiffres !</translation>
    </message>
    <message>
        <source>No characters are left for special characters !</source>
        <translation>Il ne reste aucun caractère pour les caractères spéciaux !</translation>
    </message>
    <message>
        <source>No characters are left for letters !</source>
        <translation>Il ne reste aucun caractère pour les lettres !</translation>
    </message>
    <message>
        <source>The length is too short to hold a character of each class !</source>
        <translation>La longueur est trop courte pour un caractère de chaque classe !</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Zorvane</source>
        <translation>Zorvane</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Zorvane developers. All rights reserved.</source>
        <translation>Copyright © 2026 les développeurs de Zorvane. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <translation>&amp;Crédits</translation>
    </message>
</context>
<context>
    <name>TfrmDict</name>
    <message>
        <source>Zorvane - Dictionary</source>
        <translation>Zorvane - Dictionnaire</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>The word to add to your dictionary</source>
        <translation>Le mot à ajouter à votre dictionnaire</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste des mots</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Total Words</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Mot</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Import words</source>
        <translation>Importer des mots</translation>
    </message>
    <message>
        <source>Adds the words of a text file, one a line, to your dictionary</source>
        <translation>Ajoute à votre dictionnaire les mots d’un fichier texte, un par ligne</translation>
    </message>
    <message>
        <source>&amp;Import words…</source>
        <translation>&amp;Importer des mots…</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Zorvane</source>
        <translation>Zorvane</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>How many passwords to generate</source>
        <translation>Nombre de mots de passe à générer</translation>
    </message>
    <message>
        <source>Quantity arrows</source>
        <translation>Flèches de la quantité</translation>
    </message>
    <message>
        <source>Increase quantity</source>
        <translation>Augmenter la quantité</translation>
    </message>
    <message>
        <source>Decrease quantity</source>
        <translation>Diminuer la quantité</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>How many characters each password has</source>
        <translation>Nombre de caractères de chaque mot de passe</translation>
    </message>
    <message>
        <source>Length arrows</source>
        <translation>Flèches de la longueur</translation>
    </message>
    <message>
        <source>Increase length</source>
        <translation>Augmenter la longueur</translation>
    </message>
    <message>
        <source>Decrease length</source>
        <translation>Diminuer la longueur</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>UpperCase</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>LowerCase</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Random case</source>
        <translation>Casse aléatoire</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Which characters the passwords are made of</source>
        <translation>Caractères qui composent les mots de passe</translation>
    </message>
    <message>
        <source>Alphabets</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>AlphaNumeric</source>
        <translation>Lettres et chiffres</translation>
    </message>
    <message>
        <source>Special Characters</source>
        <translation>Caractères spéciaux</translation>
    </message>
    <message>
        <source>AlphaSpecial</source>
        <translation>Lettres et caractères spéciaux</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Use Dictionary</source>
        <translation>Utiliser le dictionnaire</translation>
    </message>
    <message>
        <source>Put a word from your dictionary into each password</source>
        <translation>Insérer un mot de votre dictionnaire dans chaque mot de passe</translation>
    </message>
    <message>
        <source>Prefix Word</source>
        <translation>Mot en préfixe</translation>
    </message>
    <message>
        <source>Suffix Word</source>
        <translation>Mot en suffixe</translation>
    </message>
    <message>
        <source>Password list</source>
        <translation>Liste des mots de passe</translation>
    </message>
    <message>
        <source>Generate Passwords</source>
        <translation>Générer les mots de passe</translation>
    </message>
    <message>
        <source>Click here to generate password</source>
        <translation>Cliquez ici pour générer des mots de passe</translation>
    </message>
    <message>
        <source>&amp;Generate Passwords</source>
        <translation>&amp;Générer les mots de passe</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Click here to copy selected passwords to clipboard</source>
        <translation>Cliquez ici pour copier les mots de passe sélectionnés dans le presse-papiers</translation>
    </message>
    <message>
        <source>Cop&amp;y to clipboard</source>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Click here to save password list to a text file</source>
        <translation>Cliquez ici pour enregistrer la liste des mots de passe dans un fichier texte</translation>
    </message>
    <message>
        <source>&amp;Save to file</source>
        <translation>&amp;Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Manage your dictionary</source>
        <translation>Gérer votre dictionnaire</translation>
    </message>
    <message>
        <source>&amp;Dictionary </source>
        <translation>Dic&amp;tionnaire </translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Save list to text file</source>
        <translation>Enregistrer la liste dans un fichier texte</translation>
    </message>
    <message>
        <source>E&amp;xit Zorvane</source>
        <translation>&amp;Quitter Zorvane</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Copy list to clipboard</source>
        <translation>Copier la liste dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Contact technical support</source>
        <translation>Contacter l&apos;assistance technique</translation>
    </message>
    <message>
        <source>Get more useful tools</source>
        <translation>Plus d&apos;outils utiles</translation>
    </message>
    <message>
        <source>&amp;About Zorvane</source>
        <translation>À &amp;propos de Zorvane</translation>
    </message>
    <message>
        <source>&amp;Quantity</source>
        <translation>&amp;Quantité</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Longueur</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>T&amp;ype</translation>
    </message>
    <message>
        <source>&amp;Use Dictionary</source>
        <translation>&amp;Utiliser le dictionnaire</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Leave out look-alike characters</source>
        <translation>Exclure les caractères semblables</translation>
    </message>
    <message>
        <source>Never use 0, 1, I, i, L, l, O or o</source>
        <translation>Ne jamais utiliser 0, 1, I, i, L, l, O ou o</translation>
    </message>
    <message>
        <source>Leave out these characters</source>
        <translation>Exclure ces caractères</translation>
    </message>
    <message>
        <source>Characters that never appear among the generated characters; a letter leaves out both cases</source>
        <translation>Caractères qui n&apos;apparaissent jamais parmi les caractères générés&#xa0;; une lettre exclut majuscule et minuscule</translation>
    </message>
    <message>
        <source>A letter leaves out both cases; dictionary words are never changed</source>
        <translation>Une lettre exclut majuscule et minuscule&#xa0;; les mots du dictionnaire ne sont jamais modifiés</translation>
    </message>
    <message>
        <source>S&amp;pecial characters:</source>
        <translation>Caractères spéc&amp;iaux&#xa0;:</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Caractères spéciaux</translation>
    </message>
    <message>
        <source>&amp;Words per password:</source>
        <translation>&amp;Nombre de mots par mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Words per password</source>
        <translation>Nombre de mots par mot de passe</translation>
    </message>
    <message>
        <source>How many dictionary words each password carries when Use Dictionary is ticked</source>
        <translation>Combien de mots du dictionnaire chaque mot de passe contient lorsque «&#xa0;Utiliser le dictionnaire&#xa0;» est coché</translation>
    </message>
    <message>
        <source>Words per password arrows</source>
        <translation>Flèches du nombre de mots par mot de passe</translation>
    </message>
    <message>
        <source>More words per password</source>
        <translation>Plus de mots par mot de passe</translation>
    </message>
    <message>
        <source>Fewer words per password</source>
        <translation>Moins de mots par mot de passe</translation>
    </message>
    <message>
        <source>Separ&amp;ator:</source>
        <translation>Sépa&amp;rateur&#xa0;:</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>What stands between the words of a password; may be empty</source>
        <translation>Ce qui sépare les mots d&apos;un mot de passe&#xa0;; peut être vide</translation>
    </message>
    <message>
        <source>Colour digits and special characters</source>
        <translation>Colorer les chiffres et les caractères spéciaux</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Every option on this page back to its default</source>
        <translation>Remet chaque option de cette page à sa valeur par défaut</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Réinitiali&amp;ser</translation>
    </message>
    <message>
        <source>Leave out loo&amp;k-alike characters</source>
        <translation>Exclure les caractères sem&amp;blables</translation>
    </message>
    <message>
        <source>Lea&amp;ve out these characters:</source>
        <translation>E&amp;xclure ces caractères&#xa0;:</translation>
    </message>
    <message>
        <source>Colour digits a&amp;nd special characters</source>
        <translation>Colorer les c&amp;hiffres et les caractères spéciaux</translation>
    </message>
    <message>
        <source>Clear the clipboard after a copy</source>
        <translation>Vider le presse-papiers après une copie</translation>
    </message>
    <message>
        <source>Clear the clip&amp;board after</source>
        <translation>Vider le &amp;presse-papiers après</translation>
    </message>
    <message>
        <source>Seconds before the clipboard clears</source>
        <translation>Secondes avant que le presse-papiers soit vidé</translation>
    </message>
    <message>
        <source>Seconds before the clipboard clears arrows</source>
        <translation>Flèches des secondes avant que le presse-papiers soit vidé</translation>
    </message>
    <message>
        <source>More seconds</source>
        <translation>Plus de secondes</translation>
    </message>
    <message>
        <source>Fewer seconds</source>
        <translation>Moins de secondes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Phrase de passe</translation>
    </message>
    <message>
        <source>Six words from the built-in list, nothing else: sets Use Dictionary and the Options page, then goes to Quantity</source>
        <translation>Six mots de la liste intégrée, rien d&apos;autre&#xa0;: coche «&#xa0;Utiliser le dictionnaire&#xa0;», règle la page Options, puis passe à la quantité</translation>
    </message>
    <message>
        <source>Six words from the built-in list, nothing else</source>
        <translation>Six mots de la liste intégrée, rien d&apos;autre</translation>
    </message>
    <message>
        <source>Words fro&amp;m:</source>
        <translation>Mots tirés de&#xa0;:</translation>
    </message>
    <message>
        <source>Words from</source>
        <translation>Mots tirés de</translation>
    </message>
    <message>
        <source>Where the words of Use Dictionary come from</source>
        <translation>D&apos;où viennent les mots de «&#xa0;Utiliser le dictionnaire&#xa0;»</translation>
    </message>
    <message>
        <source>My dictionary</source>
        <translation>Mon dictionnaire</translation>
    </message>
    <message>
        <source>The built-in list</source>
        <translation>La liste intégrée</translation>
    </message>
    <message>
        <source>Words only</source>
        <translation>Mots seuls</translation>
    </message>
    <message>
        <source>The password is its words alone; Length is not used</source>
        <translation>Le mot de passe n&apos;est fait que de ses mots&#xa0;; la longueur n&apos;est pas utilisée</translation>
    </message>
    <message>
        <source>Capitalise each word</source>
        <translation>Majuscule à chaque mot</translation>
    </message>
    <message>
        <source>Each word starts with a capital letter</source>
        <translation>Chaque mot commence par une majuscule</translation>
    </message>
    <message>
        <source>Capital&amp;ise each word</source>
        <translation>Majuscule à chaque mot</translation>
    </message>
    <message>
        <source>Add a digit</source>
        <translation>Ajouter un chiffre</translation>
    </message>
    <message>
        <source>One random digit after one randomly chosen word</source>
        <translation>Un chiffre au hasard après un mot choisi au hasard</translation>
    </message>
    <message>
        <source>Mix the character classes</source>
        <translation>Mélanger les classes de caractères</translation>
    </message>
    <message>
        <source>Any character of the type anywhere, each class at least once</source>
        <translation>N&apos;importe quel caractère du type à toute place, chaque classe au moins une fois</translation>
    </message>
    <message>
        <source>Mi&amp;x the character classes</source>
        <translation>&amp;Mélanger les classes de caractères</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Weak</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellente</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Impossible d&apos;ouvrir le presse-papiers</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Please enter a proper word !</source>
        <translation>Veuillez saisir un mot valide&#xa0;!</translation>
    </message>
    <message>
        <source>This word is already present in the dictionary !</source>
        <translation>Ce mot figure déjà dans le dictionnaire&#xa0;!</translation>
    </message>
    <message>
        <source>The dictionary would be larger than %1 MiB, the most Zorvane can read back, so the file was not changed !</source>
        <translation>Le dictionnaire dépasserait %1 Mio, le maximum que Zorvane peut relire. Le fichier n&apos;a donc pas été modifié&#xa0;!</translation>
    </message>
    <message>
        <source>This word holds characters that cannot be seen, such as control characters or direction marks, please type it without them !</source>
        <translation>Ce mot contient des caractères invisibles, comme des caractères de contrôle ou des marques de direction. Veuillez le saisir sans eux&#xa0;!</translation>
    </message>
    <message>
        <source>The dictionary cannot grow beyond %1 MiB, please remove words before adding more !</source>
        <translation>Le dictionnaire ne peut pas dépasser %1 Mio. Veuillez retirer des mots avant d&apos;en ajouter d&apos;autres&#xa0;!</translation>
    </message>
    <message>
        <source>Another copy of Zorvane is saving the dictionary, so the words were not saved. Close the dictionary manager again in a moment !</source>
        <translation>Un autre Zorvane enregistre le dictionnaire, les mots n&apos;ont donc pas été enregistrés. Fermez de nouveau le gestionnaire de dictionnaire dans un instant&#xa0;!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing to save: the list is empty</source>
        <translation>Rien à enregistrer&#xa0;: la liste est vide</translation>
    </message>
    <message>
        <source>Nothing to copy: the list is empty</source>
        <translation>Rien à copier&#xa0;: la liste est vide</translation>
    </message>
    <message numerus="yes">
        <source>Strength: %n bits (%1)</source>
        <translation>
            <numerusform>Robustesse&#xa0;: %n bit (%1)</numerusform>
            <numerusform>Robustesse&#xa0;: %n bits (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strength of these options: %n bits (%1)</source>
        <translation>
            <numerusform>Robustesse de ces options&#xa0;: %n bit (%1)</numerusform>
            <numerusform>Robustesse de ces options&#xa0;: %n bits (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows repeat an earlier one</source>
        <translation>
            <numerusform>%n ligne répète une ligne précédente</numerusform>
            <numerusform>%n lignes répètent une ligne précédente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n passwords generated</source>
        <translation>
            <numerusform>%n mot de passe généré</numerusform>
            <numerusform>%n mots de passe générés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln passwords saved to %1</source>
        <translation>
            <numerusform>%Ln mot de passe enregistré dans %1</numerusform>
            <numerusform>%Ln mots de passe enregistrés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln passwords copied</source>
        <translation>
            <numerusform>%Ln mot de passe copié</numerusform>
            <numerusform>%Ln mots de passe copiés</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the Dictionary</source>
        <translation>Chargement du dictionnaire</translation>
    </message>
    <message>
        <source>Reading the words of the dictionary…</source>
        <translation>Lecture des mots du dictionnaire…</translation>
    </message>
    <message>
        <source>The dictionary was not loaded: its loading was cancelled. Its file is unchanged and is loaded at the next start.</source>
        <translation>Le dictionnaire n&apos;a pas été chargé : son chargement a été annulé. Son fichier est inchangé et sera chargé au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>zorvane-cli</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;option « %1 » ne prend pas de valeur</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number for %2</source>
        <translation>« %1 » n&apos;est pas un nombre valide pour %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for %2</source>
        <translation>« %1 » est trop grand pour %2</translation>
    </message>
    <message>
        <source>unknown value &apos;%1&apos; for %2; choose one of: %3</source>
        <translation>valeur inconnue « %1 » pour %2 ; valeurs possibles : %3</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not apply to strength</source>
        <translation>l&apos;option « %1 » ne s&apos;applique pas à strength</translation>
    </message>
    <message>
        <source>%2 takes a number from %3 to %4, not &apos;%1&apos;</source>
        <translation>%2 attend un nombre de %3 à %4, pas « %1 »</translation>
    </message>
    <message>
        <source>the value of %1 is not text: it holds a control character or bytes that are not UTF-8</source>
        <translation>la valeur de %1 n&apos;est pas du texte : elle contient un caractère de contrôle ou des octets qui ne sont pas de l&apos;UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not allowed in %2: printable ASCII characters other than letters, digits and blanks, each once</source>
        <translation>« %1 » n&apos;est pas permis dans %2 : caractères ASCII imprimables autres que lettres, chiffres et espaces, chacun une fois</translation>
    </message>
    <message>
        <source>the output file &apos;%1&apos; ends in a slash: name a file, not a folder</source>
        <translation>le fichier de sortie « %1 » se termine par une barre oblique : indiquez un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>(try &apos;zorvane-cli --help&apos;)</source>
        <translation>(voir « zorvane-cli --help »)</translation>
    </message>
    <message>
        <source>there is no dictionary at &quot;%1&quot;</source>
        <translation>il n&apos;y a pas de dictionnaire à « %1 »</translation>
    </message>
    <message>
        <source>the dictionary &quot;%1&quot; holds no words</source>
        <translation>le dictionnaire « %1 » ne contient aucun mot</translation>
    </message>
    <message>
        <source>there is no home folder for this user, so there is no dictionary; name one with --dictionary</source>
        <translation>cet utilisateur n&apos;a pas de dossier personnel, donc pas de dictionnaire ; indiquez-en un avec --dictionary</translation>
    </message>
    <message>
        <source>every word of the dictionary &quot;%1&quot; holds characters that cannot be seen</source>
        <translation>chaque mot du dictionnaire « %1 » contient des caractères invisibles</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>impossible de lire l&apos;entrée standard : %1</translation>
    </message>
    <message>
        <source>standard input holds more than %1 MiB, the most a dictionary may hold</source>
        <translation>l&apos;entrée standard contient plus de %1 Mio, plus qu&apos;un dictionnaire ne peut en contenir</translation>
    </message>
    <message>
        <source>standard input holds no words</source>
        <translation>l&apos;entrée standard ne contient aucun mot</translation>
    </message>
    <message>
        <source>every word on standard input holds characters that cannot be seen</source>
        <translation>chaque mot de l&apos;entrée standard contient des caractères invisibles</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>cannot write to &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire dans « %1 » : %2</translation>
    </message>
    <message>
        <source>a password this long would take more than %1 GB of memory</source>
        <translation>un mot de passe aussi long occuperait plus de %1 Go de mémoire</translation>
    </message>
    <message>
        <source>no command given: generate, passphrase or strength</source>
        <translation>aucune commande indiquée : generate, passphrase ou strength</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: generate, passphrase or strength</source>
        <translation>commande inconnue « %1 » : generate, passphrase ou strength</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs words: add -w prefix or -w suffix, or use &apos;zorvane-cli passphrase&apos;</source>
        <translation>l&apos;option « %1 » demande des mots : ajoutez -w prefix ou -w suffix, ou utilisez « zorvane-cli passphrase »</translation>
    </message>
    <message>
        <source>a length of 0 makes empty passwords: give -l 1 or more, or words with -w</source>
        <translation>une longueur de 0 donne des mots de passe vides : indiquez -l 1 ou plus, ou des mots avec -w</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not apply to passphrase</source>
        <translation>l&apos;option « %1 » ne s&apos;applique pas à passphrase</translation>
    </message>
    <message numerus="yes">
        <source>%2 takes at most %n characters, not &apos;%1&apos;</source>
        <translation>
            <numerusform>%2 accepte au plus %n caractère, pas « %1 »</numerusform>
            <numerusform>%2 accepte au plus %n caractères, pas « %1 »</numerusform>
        </translation>
    </message>
    <message>
        <source>how many passwords to print (default 1)</source>
        <translation>nombre de mots de passe à écrire (par défaut 1)</translation>
    </message>
    <message>
        <source>characters in each password, words included
(default 10)</source>
        <translation>caractères par mot de passe, mots compris
(par défaut 10)</translation>
    </message>
    <message>
        <source>alphabets, numeric, alphanumeric, special,
alphaspecial or all (default alphabets)</source>
        <translation>alphabets, numeric, alphanumeric, special,
alphaspecial ou all (par défaut alphabets)</translation>
    </message>
    <message>
        <source>upper, lower or random (default random)</source>
        <translation>upper, lower ou random (par défaut random)</translation>
    </message>
    <message>
        <source>draw every generated character from all the type&apos;s
classes together, each class at least once, each
letter&apos;s case on its own with --case random</source>
        <translation>tirer chaque caractère produit de toutes les classes
du type à la fois, chaque classe au moins une fois, la
casse de chaque lettre à part avec --case random</translation>
    </message>
    <message>
        <source>prefix or suffix: dictionary words at the start or
the end</source>
        <translation>prefix ou suffix : mots du dictionnaire au début ou
à la fin</translation>
    </message>
    <message>
        <source>how many words each password carries, 1 to 10
(default 1; 6 for passphrase)</source>
        <translation>nombre de mots de chaque mot de passe, de 1 à 10
(par défaut 1 ; 6 pour passphrase)</translation>
    </message>
    <message>
        <source>what joins the words, up to 3 characters (default -)</source>
        <translation>ce qui relie les mots, jusqu&apos;à 3 caractères
(par défaut -)</translation>
    </message>
    <message>
        <source>take the words from FILE instead of the dictionary
(or of the built-in list for passphrase);
- reads them from standard input</source>
        <translation>prendre les mots dans FILE au lieu du dictionnaire
(ou de la liste intégrée pour passphrase) ;
- les lit sur l&apos;entrée standard</translation>
    </message>
    <message>
        <source>each word&apos;s first letter in upper case</source>
        <translation>la première lettre de chaque mot en majuscule</translation>
    </message>
    <message>
        <source>one random digit after one randomly chosen word</source>
        <translation>un chiffre au hasard après un mot choisi au hasard</translation>
    </message>
    <message>
        <source>leave out 0, 1, i, l and o in both cases</source>
        <translation>exclure 0, 1, i, l et o dans les deux casses</translation>
    </message>
    <message>
        <source>leave out these characters (a letter in both cases)</source>
        <translation>exclure ces caractères (lettres dans les deux casses)</translation>
    </message>
    <message>
        <source>the special characters to draw from (default !@#$&amp;*%)</source>
        <translation>les caractères spéciaux à tirer (par défaut !@#$&amp;*%)</translation>
    </message>
    <message>
        <source>plain (one per line), list (a saved list file),
csv (as the window saves it) or json (default plain)</source>
        <translation>plain (un par ligne), list (un fichier de liste
enregistré), csv (comme la fenêtre l&apos;enregistre) ou
json (par défaut plain)</translation>
    </message>
    <message>
        <source>write FILE as the window saves a list (atomically,
readable by you alone) instead of standard output;
- is standard output, and an existing pipe or
device is written as a stream, never replaced</source>
        <translation>écrire FILE comme la fenêtre enregistre une liste
(de façon atomique, lisible par vous seul) au lieu de
la sortie standard ; - est la sortie standard, et un
tube ou un périphérique existant est écrit comme un
flux, jamais remplacé</translation>
    </message>
    <message>
        <source>also print the strength line to standard error</source>
        <translation>écrire aussi la ligne de robustesse sur la sortie
d&apos;erreur standard</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Usage: zorvane-cli generate [OPTION]...   print passwords
  or:  zorvane-cli passphrase [OPTION]... print passphrases: six words from the
                                          built-in list joined by -
  or:  zorvane-cli strength [OPTION]...   print the strength of these options
  or:  zorvane-cli --help | --version
Make random passwords as the Zorvane window makes them, for scripts.

Options:
</source>
        <translation>Usage : zorvane-cli generate [OPTION]...   écrire des mots de passe
   ou : zorvane-cli passphrase [OPTION]... écrire des phrases de passe : six
                                           mots intégrés reliés par -
   ou : zorvane-cli strength [OPTION]...   écrire la robustesse de ces options
   ou : zorvane-cli --help | --version
Fait des mots de passe au hasard comme la fenêtre de Zorvane, pour les scripts.

Options :
</translation>
    </message>
    <message>
        <source>
The dictionary is the window&apos;s: zorvane.dic beside the program when one is
there, else $XDG_DATA_HOME/zorvane/zorvane.dic (~/.local/share/zorvane/).

passphrase takes the options of generate except -l, -t, -c, -w and --specials;
--words, --separator, --dictionary, --capitalise and --digit go with -w or
passphrase. Six built-in words give 78 bits; --digit adds log2(10 x words).

Exit status: 0 on success, also when the reader of the output stops early;
1 when a file cannot be read or written; 2 when an argument is wrong or
leaves no characters for a class the type needs.
</source>
        <translation>
Le dictionnaire est celui de la fenêtre : zorvane.dic à côté du programme s&apos;il
y en a un, sinon $XDG_DATA_HOME/zorvane/zorvane.dic (~/.local/share/zorvane/).

passphrase prend les options de generate sauf -l, -t, -c, -w et --specials ;
--words, --separator, --dictionary, --capitalise et --digit vont avec -w ou
passphrase. Six mots intégrés donnent 78 bits ; --digit ajoute
log2(10 x mots).

Code de sortie : 0 en cas de succès, même quand le lecteur de la sortie
s&apos;arrête tôt ; 1 quand un fichier ne peut être ni lu ni écrit ; 2 quand un
argument est faux ou ne laisse aucun caractère à une classe dont le type a
besoin.
</translation>
    </message>
    <message>
        <source>Values such as the type are read without regard to case. strength takes the options that shape a password, not %1.</source>
        <translation>Les valeurs comme le type sont lues sans tenir compte de la casse. strength prend les options qui façonnent un mot de passe, pas %1.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::ClipboardCountdown</name>
    <message>
        <source>Clipboard clears in %1 s</source>
        <translation>Presse-papiers vidé dans %1&#xa0;s</translation>
    </message>
    <message>
        <source>Clipboard cleared</source>
        <translation>Presse-papiers vidé</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::DictionaryModel</name>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>This word holds characters that cannot be seen, so it is never put into a password</source>
        <translation>Ce mot contient des caractères invisibles, il n&apos;est donc jamais utilisé dans un mot de passe</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::HelpWindow</name>
    <message>
        <source>Zorvane - How to use</source>
        <translation>Zorvane - Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Rechercher dans le mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Occurrence précédente</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Occurrence suivante</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Résultat %1 sur %2</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::ListSaver</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dossier introuvable.
Veuillez vérifier que le nom de dossier indiqué est correct.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Text Document (*.txt)</source>
        <translation>Document texte (*.txt)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::OptionsPage</name>
    <message>
        <source>Any of %1, each once</source>
        <translation>Parmi %1, chacun une seule fois</translation>
    </message>
    <message>
        <source>How long copied passwords stay on the clipboard, from %1 to %2 seconds</source>
        <translation>Durée pendant laquelle les mots de passe copiés restent dans le presse-papiers, de %1 à %2 secondes</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::PassphraseOptions</name>
    <message>
        <source>Not used: with Words only ticked on the Options page, each password is its words alone</source>
        <translation>Non utilisée&#xa0;: avec «&#xa0;Mots seuls&#xa0;» coché sur la page Options, chaque mot de passe n&apos;est fait que de ses mots</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::PasswordListModel</name>
    <message>
        <source>Sr No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::TfrmAbout</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::TfrmDict</name>
    <message>
        <source>The dictionary file could not be read. It was moved to &quot;%1&quot; so that none of its words are lost !</source>
        <translation>Le fichier dictionnaire n&apos;a pas pu être lu. Il a été déplacé vers «&#xa0;%1&#xa0;» afin qu&apos;aucun de ses mots ne soit perdu&#xa0;!</translation>
    </message>
    <message>
        <source>%1

Close the dictionary manager without saving the dictionary ?</source>
        <translation>%1

Fermer le gestionnaire de dictionnaire sans enregistrer le dictionnaire&#xa0;?</translation>
    </message>
    <message>
        <source>There is no home folder for this user, so the dictionary cannot be saved !</source>
        <translation>Cet utilisateur n&apos;a pas de dossier personnel, le dictionnaire ne peut donc pas être enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Part of the dictionary file could not be read. It was moved to &quot;%1&quot; so that none of its words are lost !</source>
        <translation>Une partie du fichier dictionnaire n&apos;a pas pu être lue. Il a été déplacé vers «&#xa0;%1&#xa0;» afin qu&apos;aucun de ses mots ne soit perdu&#xa0;!</translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation>Importer des mots</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text Document (*.txt)</source>
        <translation>Document texte (*.txt)</translation>
    </message>
    <message>
        <source>Words added: %1
Words skipped: %2</source>
        <translation>Mots ajoutés : %1
Mots ignorés : %2</translation>
    </message>
    <message>
        <source>The file could not be read to its end. Only the words before that point were imported.</source>
        <translation>Le fichier n&apos;a pas pu être lu jusqu&apos;au bout. Seuls les mots qui précèdent ce point ont été importés.</translation>
    </message>
    <message>
        <source>Reading the words of %1…</source>
        <translation>Lecture des mots de %1…</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::TfrmMain</name>
    <message>
        <source>Dictionary is empty, please use dictionary manager to add words to dictionary !</source>
        <translation>Le dictionnaire est vide. Veuillez y ajouter des mots avec le gestionnaire de dictionnaire&#xa0;!</translation>
    </message>
    <message>
        <source>This list would take more than %1 GB of memory, please choose a smaller quantity, a shorter length or shorter dictionary words !</source>
        <translation>Cette liste occuperait plus de %1&#xa0;Go de mémoire. Veuillez choisir une quantité plus petite, une longueur plus courte ou des mots de dictionnaire plus courts&#xa0;!</translation>
    </message>
    <message>
        <source>There is no home folder for this user, so Zorvane has no place for a dictionary and works without one !</source>
        <translation>Cet utilisateur n&apos;a pas de dossier personnel. Zorvane n&apos;a donc aucun endroit où garder un dictionnaire et fonctionne sans&#xa0;!</translation>
    </message>
    <message>
        <source>Every word of the dictionary holds characters that cannot be seen, please use dictionary manager to add words to dictionary !</source>
        <translation>Chaque mot du dictionnaire contient des caractères invisibles. Veuillez ajouter des mots avec le gestionnaire de dictionnaire&#xa0;!</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>zorvane::ui::WordFileRead</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
