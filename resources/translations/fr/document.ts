<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Adjustments</name>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Teinte/Saturation</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Isohélie</translation>
    </message>
    <message>
        <source>HueSaturation</source>
        <translation>Teinte/Saturation</translation>
    </message>
    <message>
        <source>BrightnessContrast</source>
        <translation>Luminosité/Contraste</translation>
    </message>
    <message>
        <source>Brigtness/Contrast</source>
        <translation>Luminosité/Contraste</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Transfert</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Division</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>copie</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Calque %1</translation>
    </message>
    <message>
        <source> Delete the group &apos;%1&apos; and its contents or delete only the group ?</source>
        <translation> Supprimer le groupe «&#xa0;%1&#xa0;» et son contenu, ou seulement le groupe&#xa0;?</translation>
    </message>
    <message>
        <source>Checkpoint %1</source>
        <translation>Point de contrôle %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Selection %1</source>
        <translation>Sélection %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Espace de travail non défini</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Espace de travail en cours de transaction</translation>
    </message>
</context>
<context>
    <name>LayerEffects</name>
    <message>
        <source>Emboss</source>
        <translation>Estampage</translation>
    </message>
    <message>
        <source>Color Overlay</source>
        <translation>Incrustation couleur</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Ombre portée</translation>
    </message>
    <message>
        <source>Inner Shadow</source>
        <translation>Ombre interne</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satin</translation>
    </message>
    <message>
        <source>Outer Glow</source>
        <translation>Lueur externe</translation>
    </message>
    <message>
        <source>Inner Glow</source>
        <translation>Lueur interne</translation>
    </message>
    <message>
        <source>Color Stroke</source>
        <translation>Contour couleur</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Biseau</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Estampage en coussin</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Open</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Enregistrement automatique</translation>
    </message>
    <message>
        <source>Position State</source>
        <translation>État de position</translation>
    </message>
    <message>
        <source>Delete States</source>
        <translation>Supprimer les états</translation>
    </message>
    <message>
        <source>End Group</source>
        <translation>Fin de groupe</translation>
    </message>
    <message>
        <source>Flip State</source>
        <translation>Inverser l&apos;état</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>New Artistic</source>
        <translation>Nouveau calque artistique</translation>
    </message>
    <message>
        <source>Group Layers</source>
        <translation>Grouper les calques</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>New Layer Mask</source>
        <translation>Nouveau masque de fusion</translation>
    </message>
    <message>
        <source>Apply Layer Mask</source>
        <translation>Appliquer le masque de fusion</translation>
    </message>
    <message>
        <source>Remove Layers</source>
        <translation>Supprimer les calques</translation>
    </message>
    <message>
        <source>Remove Layer Mask</source>
        <translation>Supprimer le masque de fusion</translation>
    </message>
    <message>
        <source>Remove Layer Effect</source>
        <translation>Supprimer l&apos;effet de calque</translation>
    </message>
    <message>
        <source>Remove Layer Effects</source>
        <translation>Supprimer les effets de calque</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Dissocier les calques</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Duplicate Layer Effect</source>
        <translation>Dupliquer l&apos;effet de calque</translation>
    </message>
    <message>
        <source>Duplicate Layer Effects</source>
        <translation>Dupliquer les effets de calque</translation>
    </message>
    <message>
        <source>Copy Layer Effect</source>
        <translation>Copier l&apos;effet de calque</translation>
    </message>
    <message>
        <source>Copy Layer Effects</source>
        <translation>Copier les effets de calque</translation>
    </message>
    <message>
        <source>Copy Layer Mask</source>
        <translation>Copier le masque de fusion</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Dupliquer le calque</translation>
    </message>
    <message>
        <source>Duplicate Layers</source>
        <translation>Dupliquer les calques</translation>
    </message>
    <message>
        <source>Copy Layer</source>
        <translation>Copier le calque</translation>
    </message>
    <message>
        <source>Copy Layers</source>
        <translation>Copier les calques</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Show Layers</source>
        <translation>Afficher les calques</translation>
    </message>
    <message>
        <source>Hide Layers</source>
        <translation>Masquer les calques</translation>
    </message>
    <message>
        <source>Show Layer</source>
        <translation>Afficher le calque</translation>
    </message>
    <message>
        <source>Hide Layer</source>
        <translation>Masquer le calque</translation>
    </message>
    <message>
        <source>Disable All Effects</source>
        <translation>Désactiver tous les effets</translation>
    </message>
    <message>
        <source>Enable All Effects</source>
        <translation>Activer tous les effets</translation>
    </message>
    <message>
        <source>Disable Effect</source>
        <translation>Désactiver l&apos;effet</translation>
    </message>
    <message>
        <source>Enable Effect</source>
        <translation>Activer l&apos;effet</translation>
    </message>
    <message>
        <source>Layer Link Mask</source>
        <translation>Lier le masque au calque</translation>
    </message>
    <message>
        <source>Layer Unlink Mask</source>
        <translation>Délier le masque du calque</translation>
    </message>
    <message>
        <source>Disable Layer Mask</source>
        <translation>Désactiver le masque de fusion</translation>
    </message>
    <message>
        <source>Enable Layer Mask</source>
        <translation>Activer le masque de fusion</translation>
    </message>
    <message>
        <source>Lock State Changed</source>
        <translation>Changement de verrouillage</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Verrouiller la sélection</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Déverrouiller la sélection</translation>
    </message>
    <message>
        <source>Include Alpha to Selection</source>
        <translation>Ajouter la transparence à la sélection</translation>
    </message>
    <message>
        <source>Exclude Alpha from Selection</source>
        <translation>Soustraire la transparence de la sélection</translation>
    </message>
    <message>
        <source>Intersect Alpha with Selection</source>
        <translation>Intersection de la transparence et de la sélection</translation>
    </message>
    <message>
        <source>Include Mask to Selection</source>
        <translation>Ajouter le masque à la sélection</translation>
    </message>
    <message>
        <source>Exclude Mask from Selection</source>
        <translation>Soustraire le masque de la sélection</translation>
    </message>
    <message>
        <source>Intersect Mask with Selection</source>
        <translation>Intersection du masque et de la sélection</translation>
    </message>
    <message>
        <source>Rasterize Layer</source>
        <translation>Pixelliser le calque</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Tout fusionner</translation>
    </message>
    <message>
        <source>Merge Visible</source>
        <translation>Fusionner les calques visibles</translation>
    </message>
    <message>
        <source>Merge Group</source>
        <translation>Fusionner le groupe</translation>
    </message>
    <message>
        <source>Merge Layers</source>
        <translation>Fusionner les calques</translation>
    </message>
    <message>
        <source>Copy Selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Reselect</source>
        <translation>Resélectionner</translation>
    </message>
    <message>
        <source>Inverse select</source>
        <translation>Intervertir la sélection</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear Channels</source>
        <translation>Effacer les couches</translation>
    </message>
    <message>
        <source>New Layer By Cut</source>
        <translation>Calque par couper</translation>
    </message>
    <message>
        <source>New Layer By Copy</source>
        <translation>Calque par copier</translation>
    </message>
    <message>
        <source>Clear Guidelines</source>
        <translation>Effacer les repères</translation>
    </message>
</context>
</TS>
