<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>NiraxZipItemClass</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
</context>
<context>
    <name>PostArtUIClass</name>
    <message>
        <source>Decoration</source>
        <translation>Décoration</translation>
    </message>
    <message>
        <source>page_Decoration Use Decoration</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Décoration&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;onglet &lt;b&gt;Décoration&lt;/b&gt; vous permet de régler la toile, d&apos;appliquer un cadre et d&apos;ajouter un texte à votre image.</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>tab name</comment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>tab name</comment>
        <translation>Toile</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>tab name</comment>
        <translation>Cadre</translation>
    </message>
</context>
<context>
    <name>PostFrameUIClass</name>
    <message>
        <source>page_Frame Use Frame</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cadre&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pour activer les options, cochez la case &lt;b&gt;Cadre&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>Partout</source>
        <translation>Passe-partout</translation>
    </message>
    <message>
        <source>classic Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez pour choisir un échantillon de texture.</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>classic Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie la largeur du cadre.</translation>
    </message>
    <message>
        <source>Texture Brightness</source>
        <translation>Luminosité de la texture</translation>
    </message>
    <message>
        <source>classic Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosité de la texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pour assombrir le cadre, choisissez une valeur inférieure à 0&#xa0;; pour l&apos;éclaircir, une valeur supérieure à 0.</translation>
    </message>
    <message>
        <source>Flip Texture Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>classic Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Retourner verticalement&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Lorsque la case est cochée, les bords extérieur et intérieur du cadre sont intervertis.</translation>
    </message>
    <message>
        <source>Scale Image to Frame</source>
        <translation>Adapter l&apos;image au cadre</translation>
    </message>
    <message>
        <source>classic Scale Image to Frame Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Adapter l&apos;image au cadre&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Lorsque la case est cochée, l&apos;image est mise à l&apos;échelle pour tenir dans le cadre. Lorsqu&apos;elle est décochée, le cadre se pose sur l&apos;image.</translation>
    </message>
    <message>
        <source>Mirror Texture to Align</source>
        <translation>Texture en miroir</translation>
    </message>
    <message>
        <source>classic Mirror Texture to Align Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture en miroir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Raccorde les bords de la texture par réflexion en miroir. Cochez la case pour supprimer les raccords visibles&#xa0;: la texture est mise en miroir pour obtenir une transition douce.</translation>
    </message>
    <message>
        <source>Average Brightness</source>
        <translation>Luminosité moyenne</translation>
    </message>
    <message>
        <source>classic Average Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosité moyenne&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Supprime les raccords en égalisant la luminosité des échantillons de texture, pour obtenir une transition douce.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>page_Object Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez pour choisir un échantillon de texture.</translation>
    </message>
    <message>
        <source>page_Object Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie la largeur du cadre.</translation>
    </message>
    <message>
        <source>page_Object Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosité de la texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pour assombrir le cadre, choisissez une valeur inférieure à 0&#xa0;; pour l&apos;éclaircir, une valeur supérieure à 0.</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Retourner verticalement&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Lorsque la case est cochée, les bords extérieur et intérieur du cadre sont intervertis.</translation>
    </message>
    <message>
        <source>Flip Texture Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Horizontal Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Retourner horizontalement&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cochez la case pour intervertir les parties gauche et droite de la texture.</translation>
    </message>
    <message>
        <source>Tumble Texture</source>
        <translation>Rotation de 90°</translation>
    </message>
    <message>
        <source>page_Object Tumble TextureHint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rotation de 90°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cochez la case pour faire pivoter les échantillons de texture le long des bords de l&apos;image.</translation>
    </message>
    <message>
        <source>Tumble Texture in Corners</source>
        <translation>Coins à 45°</translation>
    </message>
    <message>
        <source>page_Object Tumble Texture in Corner Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Coins à 45°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cochez la case pour faire pivoter les échantillons dans les coins.</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>page_Stroke Frame Color Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la pastille de couleur et choisissez la couleur des traits qui forment le cadre.</translation>
    </message>
    <message>
        <source>page_Stroke MainColor hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la pastille de couleur et choisissez la couleur des traits qui forment le cadre.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>page_Stroke Transparent Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transparence&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Lorsque la case est cochée, les traits sont transparents.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>page_Stroke Opacity Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensité&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Vous pouvez modifier la visibilité des traits.</translation>
    </message>
    <message>
        <source>page_Stroke Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Réglez la largeur du cadre.</translation>
    </message>
    <message>
        <source>Stroke Count</source>
        <translation>Nombre de traits</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Count Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nombre de traits&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Définissez le nombre de traits tracés sur chaque côté du cadre.</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Épaisseur des traits</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Épaisseur des traits&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Réglez l&apos;épaisseur des traits.</translation>
    </message>
    <message>
        <source>Stroke Length</source>
        <translation>Longueur des traits</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Length Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Longueur des traits&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Définit la longueur des traits (en&#xa0;% de la taille du cadre).</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Valeur aléatoire</translation>
    </message>
    <message>
        <source>page_Stroke Randon Seed Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Valeur aléatoire&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie au hasard la répartition des traits dans le cadre. Chaque nombre correspond à une répartition particulière des traits.</translation>
    </message>
    <message>
        <source>Dark/Light Edges</source>
        <translation>Bords sombres/clairs</translation>
    </message>
    <message>
        <source>HINT_effectVintageAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bords sombres/clairs&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre définit la force de l&apos;assombrissement (valeurs négatives) ou de l&apos;éclaircissement (valeurs positives) des bords de l&apos;image.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>HINT_effectVintageMidpoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie la zone de l&apos;effet.</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>HINT_effectVintageRoundness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Forme&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Agit sur l&apos;arrondi des bords et fait passer la partie centrale de l&apos;image d&apos;un rectangle (valeurs négatives) à un cercle (valeurs positives).</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Transition douce</translation>
    </message>
    <message>
        <source>HINT_effectVintageFeather</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transition douce&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Réglez la douceur de la limite entre la zone ombrée et la partie centrale. Augmenter la valeur renforce le fondu.</translation>
    </message>
    <message>
        <source>HINT_effectVintageShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Position&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Déplacez le repère blanc pour décaler le vignetage. Les coordonnées actuelles du centre s&apos;affichent dans les champs X et Y.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie la largeur du passe-partout.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur du passe-partout&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la pastille de couleur et choisissez une couleur.</translation>
    </message>
    <message>
        <source>Shear Width</source>
        <translation>Profondeur du biseau</translation>
    </message>
    <message>
        <source>HINT_partoutShearWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Profondeur du biseau&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre définit l&apos;épaisseur de la ligne de coupe du bord (en&#xa0;% de la largeur totale du passe-partout).</translation>
    </message>
    <message>
        <source>HINT_partoutShearColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur du biseau&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la pastille de couleur et choisissez une couleur.</translation>
    </message>
    <message>
        <source>HINT_partoutShearSlope</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pente&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Choisissez l&apos;orientation du biseau.</translation>
    </message>
    <message>
        <source>Shear Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Shadow Play</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>HINT_partoutShadowPlay</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ombre&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle l&apos;intensité de l&apos;ombre sur le bord intérieur du passe-partout.</translation>
    </message>
    <message>
        <source>HINT_partoutSunPoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Source de lumière&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Déplacez le repère sur la sphère pour placer la source de lumière qui détermine l&apos;aspect de l&apos;ombre.</translation>
    </message>
    <message>
        <source>Cutting Corners</source>
        <translation>Chanfrein</translation>
    </message>
    <message>
        <source>HINT_partoutCornerSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Chanfrein&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie la taille du pan coupé dans les coins.</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>HINT_partoutCornerRounded</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Arrondi&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le coin intérieur prend une forme arrondie.</translation>
    </message>
    <message>
        <source>Fully</source>
        <translation>Décroché</translation>
    </message>
    <message>
        <source>HINT_partoutCornerFully</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Décroché&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le coin intérieur a une forme carrée.</translation>
    </message>
</context>
<context>
    <name>PostSignUIClass</name>
    <message>
        <source>page_Text Use Text</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Signe l&apos;image d&apos;un texte ou d&apos;un logo. Les onglets s&apos;appliquent de gauche à droite&#xa0;: faites glisser celui-ci à la fin pour signer par-dessus un cadre.</translation>
    </message>
    <message>
        <source>HINT_signColorBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cochez la case &lt;b&gt;Texte&lt;/b&gt; et saisissez le texte dans le champ. </translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>HINT_signTextBody</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Saisissez le texte dans le champ (250 caractères au maximum).</translation>
    </message>
    <message>
        <source>HINT_signColorText</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pour changer la couleur du texte, cliquez sur la pastille et choisissez une nouvelle couleur dans la boîte de dialogue.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>HINT_signColorOutline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Contour&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Vous pouvez changer la couleur de la lueur externe dans la boîte de dialogue qui s&apos;ouvre d&apos;un clic sur la pastille. &lt;br&gt;Faites un clic droit pour réinitialiser la couleur et vider la pastille.</translation>
    </message>
    <message>
        <source>HINT_signFontBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Police&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La liste déroulante contient les polices du système utilisables pour le texte.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>HINT_signFontName</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Police&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La liste déroulante contient les polices du système utilisables pour le texte.</translation>
    </message>
    <message>
        <source>Italic Style</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>HINT_signFontItalic</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Italique&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applique le style italique.</translation>
    </message>
    <message>
        <source>Bold Style</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>HINT_signFontBold</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Gras&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applique le style gras.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>HINT_signFontUnderline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Souligné&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Font</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>HINT_signFontSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre définit la taille des caractères.</translation>
    </message>
    <message>
        <source>Stretch, %</source>
        <translation>Étirement,&#xa0;%</translation>
    </message>
    <message>
        <source>HINT_signFontStretch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Étirement&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre resserre ou étire le texte en modifiant l&apos;espacement entre les caractères.</translation>
    </message>
    <message>
        <source>HINT_signImageBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Image&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cochez la case &lt;b&gt;Image&lt;/b&gt;. Double-cliquez sur le carré contenant un exemple et chargez votre image.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Image Scale</source>
        <comment>Font</comment>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>HINT_signImgScale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Échelle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre permet de redimensionner l&apos;image insérée.</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>HINT_signImgGrayscale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Niveaux de gris&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cochez la case pour passer l&apos;image insérée en noir et blanc.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>HINT_signOpacity</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opacité&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre définit la transparence du texte ou de l&apos;image.</translation>
    </message>
    <message>
        <source>HINT_signLocationBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Emplacement&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Utilisez les flèches pour définir la position de l&apos;inscription. Vous pouvez placer le texte ou l&apos;image sur n&apos;importe quel côté, l&apos;aligner avec les flèches diagonales ou le placer au centre de l&apos;image.</translation>
    </message>
</context>
<context>
    <name>PostSurfUIClass</name>
    <message>
        <source>page_Face Use Canvas</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Toile&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pose l&apos;image sur une toile, du papier ou de la pierre. Dans une surface &lt;b&gt;Personnalisée...&lt;/b&gt; de votre choix, les parties claires ressortent et les parties sombres se creusent.</translation>
    </message>
    <message>
        <source>Use Canvas</source>
        <translation>Utiliser la toile</translation>
    </message>
    <message>
        <source>Forming</source>
        <comment>tab name</comment>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>page_Face Scale Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Échelle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La taille de la texture. Les grandes photos demandent généralement une texture plus grande.</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>page_Face Repetition</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Répétition&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La texture est répétée côte à côte, comme des carreaux. Idéal pour les textures dont les bords se raccordent, comme celles de la bibliothèque.</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>page_Face Reflection</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Réflexion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Une copie sur deux de la texture est inversée en miroir, de sorte que les copies voisines se rejoignent toujours sans raccord.</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>page_Face Alignment</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Alignement&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Une nouvelle surface de la taille de l&apos;image est assemblée à partir de morceaux de texture qui se raccordent. Le résultat peut différer un peu de l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <comment>tab name</comment>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>page_Face facePointS hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lumière&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Faites glisser le point vers l&apos;endroit d&apos;où vient la lumière. Plus il est près du bord, plus la lumière est rasante et plus le relief est marqué.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>page_Face Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosité&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La clarté de la surface. Des valeurs élevées éclaircissent l&apos;image, des valeurs basses l&apos;assombrissent.</translation>
    </message>
    <message>
        <source>Embossment</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>page_Face Embossment Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Relief&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La force des lumières et des ombres que la texture projette sur l&apos;image.</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>pageFace Distortion HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Distorsion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Jusqu&apos;où les couleurs coulent le long des pentes de la texture, comme la peinture sur une surface rugueuse.</translation>
    </message>
</context>
<context>
    <name>ZipLibrary</name>
    <message>
        <source>&lt;Custom&gt;...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>1-Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>2-Pattern</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>3-Surface</source>
        <translation>Surfaces</translation>
    </message>
    <message>
        <source>1-Antique</source>
        <translation>Ancien</translation>
    </message>
    <message>
        <source>1-Christmas &amp; NY</source>
        <translation>Noël &amp; Nouvel An</translation>
    </message>
    <message>
        <source>2-Happy Birthday</source>
        <translation>Joyeux anniversaire</translation>
    </message>
    <message>
        <source>2-Wooden</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>3-Halloween</source>
        <translation>Halloween</translation>
    </message>
    <message>
        <source>3-Plastic</source>
        <translation>Plastique</translation>
    </message>
    <message>
        <source>4-Fabric</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>4-St.Valentine</source>
        <translation>Saint-Valentin</translation>
    </message>
    <message>
        <source>5-Carpet</source>
        <translation>Tapis</translation>
    </message>
    <message>
        <source>5-Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>6-Brick</source>
        <translation>Brique</translation>
    </message>
    <message>
        <source>6-Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>7-Animals</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>7-Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>8-Holidays</source>
        <translation>Fêtes</translation>
    </message>
    <message>
        <source>9-Post Stamps</source>
        <translation>Timbres</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
</context>
</TS>
