"""The buff kinds as both asset writers need them: a pickup in the world and its button on the
gaming screen wear the same icon and colour. In the order of EBuffType (the buttons' order)."""

KINDS = [  # name, kind component, icon, colour
    ("Briefcase", "BriefcaseBuff", "💼", "#3DA5F4"),
    ("Encourage", "EncourageBuff", "👏", "#FFC629"),
    ("Love", "LoveBuff", "❤️", "#F2545B"),
    ("Money", "MoneyBuff", "💰", "#43B05C"),
    ("Rest", "RestBuff", "😴", "#9B7BEA"),
    ("Warm", "WarmBuff", "🖼️", "#F29E6D"),
]
